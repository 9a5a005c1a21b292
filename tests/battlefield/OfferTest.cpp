/*
 * Checks two offers paid for with adverts: a jetpack station that fills while the squad stands on
 * it, and a bomb whose button appears when enemies crowd in. The tests set short durations and
 * small counts in the level itself, move the squad or place enemies, let game time run, and then
 * look at positions, health and the publisher's call log. The waits are chosen against those
 * durations, so changing one means recounting the other.
 */
#include "battlefield/OfferTest.h"

#include "battlefield/offers/HelpBombController.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "combat/weapons/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

class JetpackTest : public OfferTest {
 protected:
  static constexpr Vec3 STATION{-6, 0, 5};
  static constexpr Vec3 AWAY{-2, 0, 5};
  static constexpr const char* PLACEMENT = "ad_rewarded_jatpack_booster";

  void StartWithStation(const std::string& fields) {
    StartLevelWith("{Jetpacks: {extends: offers/Jetpacks, at: [-6, 0, 5], components: {JetpackBooster: " +
                   fields + "}}}");
  }
  // Stepping away first makes this a new arrival even when the squad already stands on the
  // station.
  void Visit(float seconds) {
    StandAt(AWAY, 0.1f);
    StandAt(STATION, seconds);
  }
  // The move is repeated on physics steps for the given time, and the extra half second lets the
  // squad settle.
  void Push(Vec3 direction, float seconds) {
    const Tween pushing = After(seconds, listener, [] {}).SetClock(TweenClock::PhysicsStep);
    pushing.OnUpdate(listener, [direction] { Squad().MainPointToFollow().Move(direction); });
    RunSeconds(seconds + 0.5f);
  }
  static bool IsFlying() { return Squad().AllCharacters().front()->Position().y > 1; }
};

TEST_F(JetpackTest, OnlyAFullFillAndAPaidAdvertLiftTheSquadAndThenItCoolsDown) {
  StartWithStation("{openTime: 1, jetpackDuration: 4, cooldownDuration: 10}");
  Visit(0.8f);
  // Two stays of 0.8 s add up to more than the openTime of 1 s, so an advert here would mean that
  // the fill survives leaving.
  Visit(0.8f);
  EXPECT_EQ(CallsOf("showRewarded", PLACEMENT), 0);
  isAdvertWatched = false;
  Visit(3);
  EXPECT_FALSE(IsFlying());
  // The advert provider holds a reference to this flag, so the next advert counts as paid without
  // a new provider.
  isAdvertWatched = true;
  Visit(2.5f);
  EXPECT_TRUE(IsFlying());
  // The cooldown already runs during the flight: its 10 s are down to 8 while the squad is in the
  // air.
  EXPECT_EQ(Level().Object().Find("Jetpacks/Timer/Clock/Text")->GetComponent<Label>()->Text(), "00:08");
  Visit(5);
  EXPECT_FALSE(IsFlying());
  EXPECT_EQ(CallsOf("showRewarded", PLACEMENT), 2);
  EXPECT_EQ(CallsOf("rewardedOffer", PLACEMENT), 1);

  RunSeconds(3);
  EXPECT_EQ(CallsOf("rewardedOffer", PLACEMENT), 2);
  Visit(2);
  EXPECT_TRUE(IsFlying());
}

TEST_F(JetpackTest, AStationThatStartsClosedOpensAfterItsCooldown) {
  StartWithStation("{isActiveOnStart: false, jetpackDuration: 4, cooldownDuration: 12}");
  Visit(3);
  EXPECT_FALSE(IsFlying());
  // 0.1 s away, 3 s on the station and these 9 s make 12.1 s, just past the cooldown of 12.
  RunSeconds(9);
  Visit(2.5f);
  EXPECT_TRUE(IsFlying());
}

TEST_F(JetpackTest, TheSquadFliesOverWallsButNotOutOfTheLevelAndWalksOffTheRoofItLandsOn) {
  StartWithStation("{jetpackDuration: 10}");
  Visit(2.5f);
  Push(FORWARD, 1.5f);
  EXPECT_GT(Squad().Position().z, 12);
  Push(-RIGHT, 2);
  EXPECT_GT(Squad().Position().x, -10);

  // The two pushes took 2 s and 2.5 s with their settling, so 6 more seconds outlast the 10 s
  // flight.
  StandAt(Base().Position(), 6);
  ASSERT_FALSE(IsFlying());
  Push(-RIGHT, 1.2f);
  RunSeconds(4);
  EXPECT_LT(Squad().Position().x, -4);
  EXPECT_THAT(Squad().AllCharacters().front()->Position(), IsNear(Squad().Position(), 2));
}

class HelpBombTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    StartLevelWith(R"({AirStrike: {extends: offers/HelpBomb, components: {HelpBombController:
        {delayBetweenButton: 6, enemiesCountForShowButton: 4, enemiesCountForHideButton: 2}}}})");
    // Shots from the squad would thin out the crowd and spoil the counts.
    Squad().SetCanShot(false);
  }
  std::vector<Ref<Enemy>> PlaceCrowd(int count) {
    std::vector<Ref<Enemy>> crowd;
    for (int i = 0; i < count; i++) crowd.emplace_back(PlaceEnemy({-2.f * static_cast<float>(i), 0, 6}));
    return crowd;
  }
  bool IsOffered() {
    RunFrames(3);
    return FindFirst<HelpBombUiController>()->IsNeedSendRewardOffer();
  }
};

TEST_F(HelpBombTest, ACrowdBringsTheButtonWhichStaysUntilFewAreLeft) {
  RunSeconds(6);
  const auto crowd = PlaceCrowd(3);
  PlaceEnemy({0, 0, 20});
  crowd[0]->Collider()->SetEnabled(false);
  // Switching the collider off and on makes this enemy arrive again. Counted twice, the three near
  // ones would reach the 4 that bring the button.
  crowd[0]->Collider()->SetEnabled(true);
  EXPECT_FALSE(IsOffered()) << "nobody counts twice, or from afar";
  Enemy& fourth = PlaceEnemy({4, 0, 8});
  EXPECT_TRUE(IsOffered());
  fourth.SetPosition({4, 0, 20});
  crowd[0]->KillInstant();
  // Two are left within reach, which is enough to keep the button; it goes when only one remains.
  EXPECT_TRUE(IsOffered());
  crowd[1]->KillInstant();
  EXPECT_FALSE(IsOffered());
}

TEST_F(HelpBombTest, ABossAloneKeepsTheButtonSteady) {
  PlaceEnemy({-5, 0, 4}, "enemies/BossTank");
  EXPECT_FALSE(IsOffered());
  RunSeconds(7);
  EXPECT_TRUE(IsOffered());
  // One boss is fewer than enemiesCountForHideButton, so a button that flickered on and off would
  // log more than one offer.
  EXPECT_EQ(CallsOf("rewardedOffer", "ad_rewarded_help_bomb"), 1);
}

TEST_F(HelpBombTest, TheBombFallsOnTheCrowdSparesTheBaseAndRestartsTheDelay) {
  RunSeconds(6);
  const auto crowd = PlaceCrowd(4);
  ASSERT_TRUE(IsOffered());
  HelpBombUiController::OnButtonClicked.Raise();
  // The bomb starts above the middle of the crowd: x of 0, -2, -4 and -6 averages -3.
  EXPECT_THAT(FindFirst<Bullet>()->Object().Position(), IsNear({-3, 22, 6}, 0.2f));
  EXPECT_EQ(Stored().rescueBombUsageCount, 1);
  EXPECT_FALSE(IsOffered());
  RunSeconds(2);
  for (const auto& enemy : crowd) EXPECT_FALSE(enemy->IsAlive());
  EXPECT_EQ(Base().CurrentHealthFactor(), 1);
  EXPECT_TRUE(Squad().AllCharacters().front()->IsAlive());

  const auto next = PlaceCrowd(4);
  EXPECT_FALSE(IsOffered());
  // With the 2 s above, this completes the 6 s delay counted from the click.
  RunSeconds(4);
  EXPECT_TRUE(IsOffered());

  // The last of them falls while the advert is playing.
  for (const auto& enemy : next) enemy->KillInstant();
  RunFrames(2);
  HelpBombUiController::OnButtonClicked.Raise();
  // Nobody is left to aim at, so the bomb must use the place where the crowd last stood.
  EXPECT_THAT(FindFirst<Bullet>()->Object().Position(), IsNear({-3, 22, 6}, 0.2f));
}

}  // namespace
}  // namespace game
