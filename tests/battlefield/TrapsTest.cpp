/*
 * Buys road traps in a running level and checks what they cost, whom they harm and when they go on
 * sale again. A test of a sold trap starts a level with that one trap at `SPOT`, pays for it in
 * Steel and puts enemies on it. Steel missing at the trap's place means that the trap is used up.
 * The last test buys nothing and lays its mines itself.
 */
#include "battlefield/OfferTest.h"
#include "battlefield/traps/Mine.h"
#include "battlefield/traps/Obstacles.h"
#include "battlefield/traps/OneTimeDefenceUnit.h"
#include "combat/input/Joystick.h"
#include "combat/weapons/Bullet.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

constexpr Vec3 SPOT{0, 0, 19};
/// Out of the squad's range of the spot.
constexpr Vec3 HOME{-6, 0, -4};

class TrapsTest : public OfferTest {
 protected:
  // The Steel is set once the level runs, so every purchase is paid from a known 1000.
  void StartWith(const std::string& trap) {
    StartLevelWith("{RoadTrap: {extends: traps/" + trap + ", at: [0, 0, 19]}}");
    CurrencyManager::SetCurrency(CurrencyType::Steel, 1000, AddingType::PrefsAndUi);
  }
  /// Walks in, lets go of the joystick and walks off. Gives the Steel that this cost.
  int Buy() {
    // The trap has to be on sale here: the purchase shows only by the missing Steel falling to
    // zero.
    const int before = CurrencyManager::GetCurrency(CurrencyType::Steel);
    StandAt(SPOT, 0.1f);
    FloatingJoystick::OnJoystickFinish.Raise();
    EXPECT_TRUE(RunUntil([] { return !IsOnSale(); }));
    StandAt(HOME, 0.1f);
    return before - CurrencyManager::GetCurrency(CurrencyType::Steel);
  }
  /// It outlives any trap.
  Enemy& PlaceToughEnemy(Vec3 position) {
    // It is put down 6 to the right and moved in once it has its health, so the trap meets it at
    // full `TOUGH`, from which `Wounds` counts.
    Enemy& enemy = PlaceEnemy(position + RIGHT * 6.0f);
    enemy.SetMaxHealthPoints(TOUGH);
    enemy.SetPosition(position);
    return enemy;
  }
  static OneTimeDefenceUnit& Place() { return *Ref(FindFirst<OneTimeDefenceUnit>()); }
  static bool IsOnSale() { return Place().MissingAmount(CurrencyType::Steel) > 0; }
  static float Wounds(const Enemy& enemy) { return TOUGH - enemy.CurrentHealth(); }

  static constexpr float TOUGH = 10000;
};

TEST_F(TrapsTest, EachPurchaseIsCountedAndCostsTheNextPriceUntilTheLast) {
  StartWith("TripWire");
  // The last price repeats; the four purchases take 130 of the 1000 Steel.
  for (const int price : {20, 30, 40, 40}) {
    EXPECT_EQ(Buy(), price);
    Enemy& enemy = PlaceToughEnemy(SPOT);
    ASSERT_TRUE(RunUntil(IsOnSale));
    EXPECT_GT(Wounds(enemy), 80) << "all three charges reach it, also those of a wire from the pool";
    EXPECT_EQ(FindFirst<BaseObstacle>(), nullptr);
    enemy.Object().Destroy();
  }
  EXPECT_EQ(Stored().defenceObstacleBuildCount, 4);
  EXPECT_EQ(CallsOf("event", R"(defence_obstacle_built",0,0,"road_trap)"), 4);
}

TEST_F(TrapsTest, ASwampGivesBackWhatItTookOnLeavingOnDeathAndWhenItDriesUp) {
  StartWith("Swamp");
  Buy();
  std::vector<Ref<Enemy>> waders;
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    waders.emplace_back(PlaceEnemy(SPOT + RIGHT * (x + 6)));
    waders.back()->SetSpeedCoefficient(0.001f);
    waders.back()->SetPosition(SPOT + RIGHT * x);
  }
  const float fireRate = waders[0]->BaseFireRate();
  RunSeconds(2);
  const auto& swamp = *FindFirst<SwampObstacle>();
  // Three waders in 2 seconds cost the swamp about 6 health, which is 1 per wader and second.
  EXPECT_NEAR((1 - swamp.CurrentHealthFactor()) * swamp.MaxHealthPoints(), 6, 0.3f);
  EXPECT_FLOAT_EQ(waders[0]->FireRate(), fireRate / 2);
  EXPECT_FLOAT_EQ(waders[0]->SpeedCoefficient(), 0.0004f);

  // One wader leaves, one dies inside and the third stays until the swamp is used up.
  waders[0]->SetPosition(SPOT + RIGHT * 6.0f);
  waders[1]->KillInstant();
  ASSERT_TRUE(RunUntil(IsOnSale, 120));
  for (const auto& wader : {waders[0], waders[2]}) {
    EXPECT_FLOAT_EQ(wader->FireRate(), fireRate);
    EXPECT_FLOAT_EQ(wader->SpeedCoefficient(), 0.001f);
  }
}

TEST_F(TrapsTest, AWireDealsItsFortyCutsAndNoMore) {
  StartWith("Wire");
  for (int purchase = 0; purchase < 2; purchase++) {
    Buy();
    Enemy &first = PlaceToughEnemy(SPOT + RIGHT), &second = PlaceToughEnemy(SPOT - RIGHT);
    ASSERT_TRUE(RunUntil(IsOnSale, 12));
    // Another second would reveal cuts beyond the fortieth. 40 cuts of 7 make 280, however the two
    // enemies share them.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Wounds(first) + Wounds(second), 40 * 7);
    first.KillInstant();
    second.KillInstant();
  }
}

TEST_F(TrapsTest, ABombPlateIdlesUntilBoughtAndDropsOneBombAtATime) {
  StartWith("BombTrigger");
  StandAt(HOME, 0.1f);
  Enemy& early = PlaceToughEnemy(SPOT);
  RunSeconds(2);
  EXPECT_EQ(Wounds(early), 0);
  early.KillInstant();

  Buy();
  const Label& count = *FindFirst<BombTriggerObstacle>()->GetComponentInChildren<Label>();
  Enemy &first = PlaceToughEnemy(SPOT + RIGHT), &second = PlaceToughEnemy(SPOT - RIGHT);
  for (const char* left : {"3/3", "2/3", "1/3"}) {
    EXPECT_EQ(count.Text(), left);
    // Both enemies are put back on the plate for each bomb, and still only one bomb may be in the
    // air.
    first.SetPosition(SPOT + RIGHT);
    second.SetPosition(SPOT - RIGHT);
    RunFrames(5);
    EXPECT_EQ(Place().GetComponentsInChildren<Bullet>().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return count.Text() != left; }));
  }
  EXPECT_TRUE(IsOnSale());
  EXPECT_GT(Wounds(first), 3 * 60);
}

TEST_F(TrapsTest, AMineFieldSparesTheSquadAndIsSoldAgainAfterItsLastMine) {
  StartWith("MineField");
  Buy();
  StandAt(SPOT, 0.5f);
  StandAt(HOME, 0.1f);
  ASSERT_EQ(FindAll<Mine>().size(), 5u);
  Enemy& enemy = PlaceToughEnemy(SPOT + RIGHT * 5.0f);
  // Each round puts the enemy on one mine and waits until that mine is inactive. The assertion
  // leaves the test if a mine fails to go off, so the loop cannot run forever.
  while (const Mine* mine = FindFirst<Mine>()) {
    EXPECT_FALSE(IsOnSale());
    enemy.SetPosition(mine->Object().Position());
    ASSERT_TRUE(RunUntil([&] { return !mine->Object().IsActive(); }, 1));
  }
  EXPECT_GE(Wounds(enemy), 5 * 25);
  EXPECT_EQ(Buy(), 45);
}

TEST_F(TrapsTest, AMineGoesOffOnceByTouchOrByItsTimerButNotByTouchWhileDisarmed) {
  StartLevel();
  StandAt(HOME, 0.1f);
  const auto lay = [&](const std::string& fields, int& explosions) -> Mine& {
    auto& mine = Spawn<Mine>("extends: traps/Mine\nat: [0, 0, 19]\ncomponents: {Mine: {" + fields + "}}");
    mine.OnExploded.Subscribe(listener, [&explosions](Mine&) { explosions++; });
    return mine;
  };
  PlaceToughEnemy(SPOT + RIGHT * 0.5f);
  PlaceToughEnemy(SPOT - RIGHT * 0.5f);
  int touched = 0, timed = 0;
  lay("explosionForce: 0", touched);
  // This mine lies under the same two enemies but is disarmed, so only its timer may set it off:
  // not yet at 1.5 seconds, but by 2.5.
  lay("shouldDestroyAfterTime: true, destroyDelay: 2", timed).SetCanExplode(false);
  RunSeconds(1.5f);
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(timed, 0);
  RunSeconds(1);
  EXPECT_EQ(timed, 1);
}

}  // namespace
}  // namespace game
