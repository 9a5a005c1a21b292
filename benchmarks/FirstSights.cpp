// A drawn session from the launch on. Each counter is the worst frame, in milliseconds of the game's own
// thread, of something that is shown for the first time; none should stand far out from 16.7.

#include <benchmark/benchmark.h>

#include "engine/render/Drawing.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Memory.h"

namespace bench {
namespace {

void FirstSights(benchmark::State& state) {
  playtest::Driver game;
  const auto measure = [&](const char* name, std::string_view lines) {
    game.TakeFrameCosts();
    game.Run(lines);
    state.counters[name] = std::ranges::max(game.TakeFrameCosts());
  };
  game.SetPreparation("as in the window",
                      [](playtest::Driver&) { engine::Drawing::SetMultisampling(false); });

  for ([[maybe_unused]] auto session : state) {
    game.Run(R"(draw on
                set IsTutorialCompleted int 1
                set last_completed_level int 3
                set MetaTutorialStateIndex int -1
                set IsStarterPackShown int 1
                squad RocketBomber 3 Soldier 3 Shotgun 3
                start
                until 10 touchable Play)");
    measure("shop", "tap ShopButton \n wait 1");
    measure("squad", "tap SquadButton \n wait 1");
    measure("towers", "tap TowersButton \n wait 1");
    game.Run("tap GameButton \n wait 1 \n tap Play \n until 15 touchable StartWave");
    measure("wave", "wave start \n wait 2");
    measure("fight", "autoplay 60 event chunkCompleted");
    measure("settings", "tap Settings \n wait 1");
    game.Run("tap Close \n wait 1");
    // The level's last fight and its win window, whose large pictures are made then.
    measure("win", "autoplay 900 window CardsWinWindow \n wait 3");
  }
  state.counters["megabytes"] = playtest::ResidentMegabytes();
}

BENCHMARK(FirstSights)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
