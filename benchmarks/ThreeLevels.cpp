// A new player's first three levels and the menu between them, as the campaign's thrifty player plays them,
// drawn as the window draws them. Each counter is the most that the process held, in megabytes, from the
// launch to the end of that level and from there to the end of the next; none should reach 300. The argument
// is the screen's width, its height being 16:9 of it: a phone's 540x960 and 1080x1920.

#include <benchmark/benchmark.h>

#include "playtest/driver/AsInTheWindow.h"
#include "playtest/driver/Memory.h"

namespace bench {
namespace {

void ThreeLevels(benchmark::State& state) {
  for ([[maybe_unused]] auto session : state) {
    const int width = static_cast<int>(state.range(0));
    playtest::Driver game({.width = width, .height = width * 16 / 9});
    playtest::DrawAsInTheWindow(game);
    playtest::PeakResidentMegabytes();
    game.Run("start");
    for (const int level : {1, 2, 3}) {
      game.Run(fmt::format("campaign {} thrifty", level));
      state.counters[fmt::format("level{}", level)] = playtest::PeakResidentMegabytes();
    }
  }
}

BENCHMARK(ThreeLevels)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
