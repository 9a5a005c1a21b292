/*
 * Plays each scripted scenario three times, twice on one seed and once on another, and compares
 * what happened. A run is boiled down to a hash of the game's state at every tenth frame and the
 * text of its event log. The two runs on one seed must match in both, though only one of them
 * draws, while the other seed must end in a different state.
 */
#include "playtest/driver/Driver.h"
#include "playtest/driver/StateHash.h"
#include "reliability/Soak.h"
#include "services/publisher/EventLog.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace playtest {
namespace {

struct Scenario {
  const char* name;
  /// `DRAW` stands where drawing begins in a run that draws.
  const char* lines;
};

struct Trace {
  /// One for every tenth frame.
  std::vector<std::uint64_t> hashes;
  std::string events;
};

Trace Play(const Scenario& scenario, std::uint64_t seed, bool isDrawn) {
  // Declared before the driver, since the watch writes into it by reference for as long as the
  // driver lives.
  Trace trace;
  // Small, since a software rasteriser may have to draw it.
  Driver game({.seed = seed, .width = 180, .height = 320});
  game.SetWatch("trace", [&](Driver&) {
    if (engine::Time::FrameCount() % 10 == 0) trace.hashes.push_back(StateHash::OfGame());
  });
  game.Run(engine::ReplaceAll(scenario.lines, "DRAW", isDrawn ? "draw on" : ""));
  game.Finish();
  trace.events = engine::ReadWholeFile(game.Options().dataFolder / services::EventLog::FILE_NAME);
  return trace;
}

std::vector<Scenario> Scenarios() {
  if (!IsSoak()) {
    return {{"Fight",
             "load midgame \n start SampleScene \n autoplay 60 not store SavedLevelInfo contains "
             "startedWavesCount:0 \n"
             "autoplay 60 not enemies 0 \n wait 5 \n DRAW \n monkey 3"}};
  }
  return {
      {"FirstLevel", "DRAW \n start \n autoplay 300 \n monkey 15"},
      {"LateLevel",
       "load rich \n DRAW \n start SampleScene \n autoplay 200 store SavedLevelInfo contains waveIndex:2"},
      {"Menu", "load rich \n DRAW \n start \n until 9 unlocked \n monkey 90"}};
}

class DeterminismTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(DeterminismTest, ASeedPlaysAlikeDrawnOrNotAndAnotherDoesNot) {
  const Trace unseen = Play(GetParam(), 1, false);
  const Trace drawn = Play(GetParam(), 1, true);
  const auto parting = std::ranges::mismatch(unseen.hashes, drawn.hashes).in1;
  // Index 0 is told as frame 10, so a first difference at index 3 reads as frame 40.
  EXPECT_TRUE(unseen.hashes == drawn.hashes) << "from frame " << (parting - unseen.hashes.begin() + 1) * 10;
  EXPECT_EQ(unseen.events, drawn.events);
  EXPECT_NE(unseen.events, "");

  // Only the last hashes are compared, so the two seeds may agree for a while.
  EXPECT_NE(unseen.hashes.back(), Play(GetParam(), 2, false).hashes.back());
}

INSTANTIATE_TEST_SUITE_P(Reliability, DeterminismTest, ::testing::ValuesIn(Scenarios()),
                         [](const auto& scenario) { return scenario.param.name; });

}  // namespace
}  // namespace playtest
