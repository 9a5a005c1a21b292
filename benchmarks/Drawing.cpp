// Whole frames at 540x960, each waited for to its last pixel. 60 a second leave 16.7 ms of real time, and a
// battle should take at most 150 calls and 80,000 triangles. The showroom with sixty soldiers, its towers and
// its scenery should take at most 100 calls and 80,000 triangles, and no more calls than with the 22 it has.

#include "engine/render/Drawing.h"

#include <benchmark/benchmark.h>

#include <numeric>

#include "Battle.h"
#include "engine/assets/Content.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"

namespace bench {
namespace {

constexpr int MEASURED_FRAMES = 120;

void MeasureFrames(benchmark::State& state, playtest::Driver& game, bool multisampled) {
  game.SetDrawing(true);
  engine::Drawing::SetMultisampling(multisampled);
  game.Wait(0.5f);
  engine::gl::Device& device = engine::gl::Device::Current();
  device.Finish();
  game.TakeFrameCosts();

  engine::gl::DrawStats most;
  for ([[maybe_unused]] auto frame : state) {
    game.Step();
    device.Finish();
    most = {std::max(most.drawCalls, device.stats.drawCalls),
            std::max(most.triangles, device.stats.triangles)};
  }
  const std::vector<float> costs = game.TakeFrameCosts();
  state.counters["mostCalls"] = most.drawCalls;
  state.counters["mostTriangles"] = most.triangles;
  state.counters["ownThreadMs"] = std::reduce(costs.begin(), costs.end()) / static_cast<float>(costs.size());
  if (std::getenv("SHOT")) game.TakePicture().WritePng(std::getenv("SHOT"));
}

/// The largest wave of level 4, as it meets the squad between the towers.
void DrawBattle(benchmark::State& state) {
  Battle battle("levels/Level4");
  game::WaveController& waves = Battle::Level().WaveController();
  const auto& largest = *std::ranges::max_element(waves.WaveInfos(), {}, &game::WaveInfo::CharacterCount);
  while (&waves.NextWave() != &largest) battle.Game().Run("wave start \n wave skip \n wait 1");
  battle.Game().Run("wave start \n stick 0 1 3 \n wait 10");
  MeasureFrames(state, battle.Game(), state.range() != 0);
  state.counters["enemies"] = static_cast<double>(waves.SpawnedInWaveEnemies().size());
}

/// The test scene with every kind of thing that a battle draws, and as many running soldiers as asked.
void DrawShowroom(benchmark::State& state) {
  constexpr int SOLDIERS_IN_SHOWROOM = 22;
  playtest::Driver game;
  game.Run("start Showroom");
  const engine::SceneObject& runner = *engine::Content::LoadTemplate("showroom/Runner");
  for (int i = 0; i < state.range(0) - SOLDIERS_IN_SHOWROOM; i++) {
    engine::Instantiate(runner, {.position = engine::Vec3(i % 8 - 4, 0, i / 8) * 1.4f});
  }
  MeasureFrames(state, game, state.range(1) != 0);
  state.counters["soldiers"] = static_cast<double>(state.range(0));
}

void DrawMenu(benchmark::State& state, const char* tab) {
  playtest::Driver game;
  game.Run(fmt::format(R"(set last_completed_level int 3
                          set MetaTutorialStateIndex int -1
                          set IsStarterPackShown int 1
                          start SquadScene
                          wait 2
                          tap {}Button
                          wait 2)",
                       tab));
  MeasureFrames(state, game, state.range() != 0);
}

void AsFrames(benchmark::internal::Benchmark* frames) {
  frames->ArgName("multisampled")->Arg(0)->Arg(1)->Iterations(MEASURED_FRAMES);
  frames->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(DrawBattle)->Apply(AsFrames);
BENCHMARK(DrawShowroom)
    ->ArgNames({"soldiers", "multisampled"})
    ->ArgsProduct({{22, 60}, {0, 1}})
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawMenu, Game, "Game")->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawMenu, Squad, "Squad")->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawMenu, Towers, "Towers")->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawMenu, Shop, "Shop")->Apply(AsFrames);

}  // namespace
}  // namespace bench
