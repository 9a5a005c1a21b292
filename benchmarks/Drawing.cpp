// Whole frames at 540x960, each waited for to its last pixel. 60 a second leave 16.7 ms of real time, and a
// battle should take at most 150 calls and 80,000 triangles. The showroom with sixty soldiers, its towers and
// its scenery should take at most 100 calls and 80,000 triangles, and no more calls than with the 22 it has.
// The busiest moment of each campaign level, drawn as the window draws it, should leave a frame to spare.

#include "engine/render/Drawing.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>

#include "Battle.h"
#include "engine/assets/Content.h"
#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "playtest/bot/Bot.h"

namespace bench {
namespace {

constexpr int MEASURED_FRAMES = 120;

/// As the window runs them: each frame waits for the one before it to its last pixel, while the driver draws
/// it, and hands its own over. So the measured frames wait for the one drawn before them, and not for the
/// last.
void MeasureFrames(benchmark::State& state, playtest::Driver& game, bool multisampled) {
  game.SetDrawing(true);
  game.SetShownAsInTheWindow(true);
  engine::Drawing::SetMultisampling(multisampled);
  game.Wait(0.5f);
  const engine::gl::Device& device = engine::gl::Device::Current();
  game.TakeFrameCosts();

  engine::gl::DrawStats most;
  for ([[maybe_unused]] auto frame : state) {
    game.Step();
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

/// The lines of a level's own scenario that set up its player and start it, up to where the bot takes over.
std::string OpeningOf(const std::filesystem::path& scenario) {
  std::ifstream file(scenario);
  std::string opening, line;
  while (std::getline(file, line) && !line.starts_with("autoplay")) opening += line + "\n";
  return opening;
}

std::ptrdiff_t EnemiesOnField() {
  return std::ranges::count_if(engine::FindAll<game::Enemy>(),
                               [](const auto& enemy) { return enemy->IsAlive(); });
}

/// Plays the level as the bot does until `isDone`, which is asked several times a second.
void PlayUntil(playtest::Driver& game, const std::string& opening, const std::function<bool()>& isDone) {
  constexpr float LONGEST_LEVEL = 900;
  game.Run(opening);
  playtest::Bot(game, playtest::Bot::Style::Keen).Play(LONGEST_LEVEL, isDone);
}

/// The moment of the level with the most enemies on the field, as the bot plays it from the level's own
/// scenario. The bot looks at the scene the same number of times on every run of one build, so the moment is
/// found as the count of looks that leads to it, and a second game is played up to there to be drawn.
void DrawBusiest(benchmark::State& state, const std::filesystem::path& scenario) {
  static std::map<std::filesystem::path, std::pair<int, std::ptrdiff_t>> busiest;
  const std::string opening = OpeningOf(scenario);
  if (!busiest.contains(scenario)) {
    playtest::Driver scout;
    int looks = 0;
    std::pair<int, std::ptrdiff_t> most{0, -1};
    PlayUntil(scout, opening, [&] {
      const std::ptrdiff_t enemies = EnemiesOnField();
      if (enemies > most.second) most = {looks, enemies};
      looks++;
      return game::LevelManager::RunningLevel() && game::LevelManager::RunningLevel()->IsLevelEnded();
    });
    busiest[scenario] = most;
  }
  const auto [moment, enemies] = busiest[scenario];
  playtest::Driver game;
  int looks = 0;
  // The bot's inner steps may ask again once it has been told to stop.
  PlayUntil(game, opening, [&] { return looks++ >= moment; });
  MeasureFrames(state, game, false);
  state.counters["enemies"] = static_cast<double>(enemies);
}

/// A benchmark for each campaign level that has a scenario, so that new levels join as they come.
const bool ARE_BUSIEST_REGISTERED = [] {
  const std::regex name(R"(campaign_level(\d+)\.playtest)");
  std::map<int, std::filesystem::path> levels;
  for (const auto& entry : std::filesystem::directory_iterator(STEELHOLD_SCENARIOS)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, match, name)) levels[std::stoi(match[1])] = entry.path();
  }
  for (const auto& [level, scenario] : levels) {
    benchmark::RegisterBenchmark(fmt::format("DrawBusiest/level:{}", level).c_str(), DrawBusiest, scenario)
        ->Iterations(MEASURED_FRAMES)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
  }
  return true;
}();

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
