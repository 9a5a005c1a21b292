// A player who presses at random, mostly on what can be pressed, still gets through what the tutorials ask.

#include "playtest/driver/Driver.h"
#include "shell/flow/ProgressManager.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

constexpr int LONGEST_MINUTES = 10;

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, FromANewSaveWinsTheFirstLevel) {
  Driver game({.seed = static_cast<std::uint64_t>(GetParam())});
  game.Run("load new \n start");
  // It fails at once on a logged error, on a broken invariant and on input that stays locked.
  for (int minute = 0; minute < LONGEST_MINUTES && game::ProgressManager::LastCompletedLevel() == 0; minute++)
    game.Run("monkey 60");
  EXPECT_GE(game::ProgressManager::LastCompletedLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1, 6));

}  // namespace
}  // namespace playtest
