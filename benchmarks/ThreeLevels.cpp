// A new player's first three levels and the menu between them, as the campaign's thrifty player plays them,
// drawn as the window draws them. Each counter is the most that the process held, in megabytes, from the
// launch to the end of that level and from there to the end of the next; none should reach 300.

#include <benchmark/benchmark.h>

#include "playtest/driver/AsInTheWindow.h"
#include "playtest/driver/Memory.h"

namespace bench {
namespace {

void ThreeLevels(benchmark::State& state) {
  for ([[maybe_unused]] auto session : state) {
    playtest::Driver game;
    playtest::DrawAsInTheWindow(game);
    playtest::PeakResidentMegabytes();
    game.Run("start");
    for (const int level : {1, 2, 3}) {
      game.Run(fmt::format("campaign {} thrifty", level));
      state.counters[fmt::format("level{}", level)] = playtest::PeakResidentMegabytes();
    }
  }
}

BENCHMARK(ThreeLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
