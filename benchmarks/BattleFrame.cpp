// One whole frame that holds one physics step, with everything but the GL calls, while N enemies crowd the
// base. It should cost at most 2.5 times BarePhysics at 200, and at 400 at most five times what 100 do.

#include <benchmark/benchmark.h>

#include "Battle.h"
#include "engine/render/Drawing.h"
#include "engine/ui/CanvasRenderer.h"
#include "level/enemies/Enemy.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"

namespace bench {
namespace {

using namespace game;

/// Long enough for the crowd to close in, and for the pools to fill.
constexpr int SETTLING_FRAMES = 1000;
constexpr int MEASURED_FRAMES = 1000;
constexpr float DROP_SCATTER = 3;

/// Keeps that many of the level's first wave alive, each dropped in on its own lane as the wave would.
class Siege {
 public:
  explicit Siege(std::size_t size) : size(size) {
    for (const MiniWave& lane : waves.NextWave().miniWaves) {
      for (const SpawnInfo& entry : lane.spawnSequence) roster.emplace_back(&lane, &entry);
    }
    waves.ForceStartWave();
  }

  void RunFrame() {
    while (waves.SpawnedInWaveEnemies().size() < size) DropEnemy();
    Application::Current().RunFrame(Time::StepLength());
    benchmark::DoNotOptimize(engine::Drawing::Estimate());
    benchmark::DoNotOptimize(engine::CanvasRenderer::EstimateScreen());
  }

  int Dropped() const { return dropped; }
  std::ptrdiff_t Fighting() const {
    return std::ranges::count_if(waves.SpawnedInWaveEnemies(),
                                 [](const auto& unit) { return unit->IsInFight(); });
  }

 private:
  void DropEnemy() {
    const auto [lane, entry] = roster[dropped++ % roster.size()];
    const auto scatter = [] { return Random().Range(-DROP_SCATTER, DROP_SCATTER); };
    const Vec3 offset{scatter(), 0, scatter()};
    Enemy& enemy =
        Pool::Take(*Ref(entry->unit.As<Enemy>()), {entry->spawnPosition->Position() + offset, NO_ROTATION});
    enemy.Initialize();
    enemy.Respawn(false);
    waves.AddUnitToWave(enemy);
    enemy.SetMovementByPoints(lane->pointsForEnemyMove, offset.x);
    WaveController::OnBaseUnitCreated.Raise(enemy);
  }

  WaveController& waves = Battle::Level().WaveController();
  std::vector<std::pair<const MiniWave*, const SpawnInfo*>> roster;
  std::size_t size;
  int dropped = 0;
};

/// Apart, so that an instruction count can be taken of the measured frames alone:
/// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*'
[[gnu::noinline]] void MeasuredFrame(Siege& siege) { siege.RunFrame(); }

void BattleFrame(benchmark::State& state) {
  Battle battle("levels/Onslaught");
  // The interface is listed only where there is a device for its atlas.
  battle.Game().TakePicture();
  Siege siege(state.range());
  for (int frame = 0; frame < SETTLING_FRAMES; frame++) siege.RunFrame();

  const int droppedBefore = siege.Dropped();
  for ([[maybe_unused]] auto frame : state) MeasuredFrame(siege);
  state.counters["killed"] = siege.Dropped() - droppedBefore;
  state.counters["fighting"] = static_cast<double>(siege.Fighting());
  // Fails on any error that was logged meanwhile.
  battle.Game().Step();
  if (std::getenv("SHOT")) battle.Game().TakePicture().WritePng(std::getenv("SHOT"));
}

BENCHMARK(BattleFrame)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
