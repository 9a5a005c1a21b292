/*
 * Plays rank points through a bare shell of the game: adding them, carrying them over into further
 * ranks and showing them in the rank window after a level. The fixture sets the advert reward
 * before the start, because an override reaches only the next launch. Expected amounts are built
 * from the rank table through Needed, so the tests spell out few numbers of their own.
 */
#include "meta/rank/RankManager.h"
#include "meta/rank/RankWindow.h"
#include "playtest/driver/Driver.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/windows/WindowManager.h"
#include "support/Labels.h"

namespace game {

namespace {

class RankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Run(R"(config ads_rank_points_by_level {"2":3,"10":20})");
    game.Run("start BareShell");
  }
  void TearDown() override { game.Finish(); }

  static int Needed(int level) { return RankManager::GetRankInfo(level).pointsNeeded; }
  static std::string Bar(int points, int level) {
    return fmt::format("expect visible text:{}/{}", points, Needed(level));
  }
  static void EndLevel(int completedLevels, int points) {
    ProgressManager::SetLastCompletedLevel(completedLevels);
    RankManager::AddRankPoints(points);
    const auto info = std::make_shared<RankWindowInfo>();
    info->rankPointsEarned = points;
    WindowManager::Instance().ShowWindow(WindowType::Rank, info);
  }

  playtest::Driver game;
  Tracked listener;
};

TEST_F(RankTest, PointsCarryOverSeveralRanksAndPastTheEndOfTheTable) {
  int reported = -1;
  RankManager::OnRankPointsChanged.Subscribe(listener, [&](int points) { reported = points; });
  RankManager::AddRankPoints(Needed(1) + Needed(2) + 1);
  EXPECT_EQ(RankManager::RankLevel(), 3);
  EXPECT_EQ(reported, 1);

  int before = 0;
  // Taking 3 from rank 3 with 1 point ends 2 below the start of that rank, which is rank 2 with
  // its full need less 2.
  EXPECT_EQ(&RankManager::GetRankInfoByPointsSubtracting(3, before), &RankManager::GetRankInfo(2));
  EXPECT_EQ(before, Needed(2) - 2);

  SaveManager::SetRankLevel(500);
  // The 1 point left from above makes this exactly twice the need of rank 500, so 501 must need as
  // much for nothing to remain.
  RankManager::AddRankPoints(2 * Needed(500) - 1);
  EXPECT_EQ(RankManager::RankLevel(), 502);
  EXPECT_EQ(RankManager::RankPoints(), 0);
}

TEST_F(RankTest, WithNothingEarnedTheWindowClosesByItselfAndOffersNoAdvert) {
  EndLevel(5, 0);
  game.Run("wait 1.5 \n expect window Rank \n until 1 not window Rank \n expect not event rewardedOffer");
}

TEST_F(RankTest, TheStarsFillTheBarFromWhereItStood) {
  RankManager::AddRankPoints(Needed(1) + 1);
  // Rank 2 already holds 1 point and the level adds 2, so the bar goes from 1 to 3.
  EndLevel(1, 2);
  game.Run("wait 0.3 \n" + Bar(1, 2) + "\n wait 3 \n" + Bar(3, 2));
  game.Run("expect not visible AddPoints \n tap Continue \n until 0.5 not window Rank");
}

TEST_F(RankTest, AnAdvertThatBringsThePromotionLeadsToWhatThatUnlocks) {
  // One point short of the promotion. Level 9 uses the entry for 2, worth 3 points, so a watched
  // advert leaves rank 2 with 2 points.
  EndLevel(9, Needed(1) - 1);
  game.Run("advert skip \n wait 3 \n tap AddPoints \n wait 6");
  EXPECT_EQ(RankManager::RankLevel(), 1);

  game.Run("advert complete \n tap AddPoints \n until 10 visible text:promoted \n wait 2");
  EXPECT_EQ(RankManager::RankLevel(), 2);
  EXPECT_EQ(RankManager::RankPoints(), 2);
  game.Run("expect visible text:Shotgunner \n expect not visible text:Grenadier");
  game.Run("tap text:continue \n until 1 not window Rank");
}

}  // namespace

}  // namespace game
