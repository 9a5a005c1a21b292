/*
 * Follows dropped resources from the ground to the player's balance. A pickup comes from the pool,
 * waits, flies to a collector and pays its amount into CurrencyManager, while ResourcesStorage
 * lists those still lying about. The tests cover a pickup left alone, a collector who dies, a win,
 * amounts beyond the range of int, and a drone that gathers instead of the squad.
 */
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourceMagnet.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "combat/CombatTest.h"
#include "engine/physics/RigidBody.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

class PickupsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    BuildSquadOf(CharacterType::Soldier);
    // The balances start at zero because several tests expect absolute amounts.
    for (const CurrencyType type : {CurrencyType::Steel, CurrencyType::Money, CurrencyType::Gold}) {
      CurrencyManager::SetCurrency(type, 0, AddingType::Prefs);
    }
  }

  // The pickup may be one that was used before, so its amount is set on each take.
  static Resource& Drop(const std::string& kind, int amount, Vec3 position) {
    Resource& pickup =
        Pool::Take(*Content::LoadTemplate<Resource>("pickups/" + kind), {.position = position});
    pickup.Initialize(amount);
    return pickup;
  }

  static int Steel() { return CurrencyManager::GetCurrency(CurrencyType::Steel); }
};

TEST_F(PickupsTest, FliesToASoldierAfterItsDelayAndPaysOnceEachTimeItIsUsed) {
  // The second round drops on the other side, so a start position or payment left over from the
  // first would show.
  for (const float side : {3.f, -3.f}) {
    const int before = Steel();
    Resource& pickup = Drop("Steel", 5, {side, 0, 1});
    int ends = 0;
    pickup.OnEndFly.Subscribe(pickup, [&ends] { ends++; });

    RunSeconds(0.7f);
    EXPECT_FALSE(pickup.ResourceMagnet().IsFlying());
    EXPECT_EQ(pickup.Object().LocalScale(), ONE);
    // Still at rest after 0.7 s and flying within 0.3 s more puts the delay between 0.7 and 1 s.
    ASSERT_TRUE(RunUntil([&] { return pickup.ResourceMagnet().IsFlying(); }, 0.3f));
    RunFrames(2);
    // The product is positive while the pickup is on its own side, whichever that is: -2.9 times
    // -3 gives 8.7.
    EXPECT_GT(pickup.Object().Position().x * side, 0) << "it sets off from where it lay";

    RunSeconds(1);
    EXPECT_EQ(Steel(), before + 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ResourcesStorage::Instance().GetFirst(), nullptr);
  }
}

TEST_F(PickupsTest, OneThatNobodyReachesFreezesAndCanStillBeCollected) {
  Resource& pickup = Drop("Steel", 5, {8, 1, 0});
  RunSeconds(6);
  EXPECT_TRUE(pickup.MainRigidbody().IsKinematic());
  EXPECT_EQ(Steel(), 0);

  MoveLeader({6, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Steel() == 5; }, 4));
}

TEST_F(PickupsTest, OneWhoseCollectorDiesDropsBackAndWaitsForAnother) {
  Resource& pickup = Drop("Steel", 5, {3.4f, 0, 0.75f});
  ASSERT_TRUE(RunUntil([&] { return pickup.ResourceMagnet().IsFlying(); }));
  // The collector dies in mid-flight, so the pickup must get back its full size and its place on
  // the ground without paying.
  Member(0).Kill();
  RunSeconds(2);
  EXPECT_EQ(Steel(), 0);
  EXPECT_EQ(pickup.Object().LocalScale(), ONE);
  EXPECT_NEAR(pickup.Object().Position().y, 0, 0.1f);

  Squad().RespawnAllPlayers(ZERO);
  EXPECT_TRUE(RunUntil([] { return Steel() == 5; }));
}

TEST_F(PickupsTest, AWinGathersAllTheMoneyAndNothingElse) {
  Drop("Money", 7, {8, 0, 0});
  Drop("Money", 4, {-8, 0, 0});
  Resource& steel = Drop("Steel", 5, {0, 0, 8});
  Resource::SetForceMovePlayer(&Member(0));
  // A single call must be enough to pay 7 + 4 = 11, although both lie 8 m away; the steel stays
  // listed and unpaid.
  RunFrames();
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Money), 11);
  EXPECT_EQ(ResourcesStorage::Instance().Resources(), std::vector<Ref<Resource>>{steel});
}

TEST_F(PickupsTest, GoldFoundInALevelIsCountedAsFarAsTheBalanceGoesAndReadBackWhole) {
  // A level that multiplies its Gold a hundred million times leads to such pickups.
  constexpr int HUGE = 1'500'000'000;
  Drop("Gold", HUGE, {2, 0, 0});
  Drop("Gold", HUGE, {-2, 0, 0});
  ASSERT_TRUE(RunUntil([] { return SaveManager::LevelCollectedGolds() > 0; }, 4));
  // Gives the second pickup time to arrive. The two make 3,000,000,000, more than int can hold, so
  // both totals must stop at its maximum instead of wrapping round.
  RunSeconds(1);
  EXPECT_EQ(SaveManager::LevelCollectedGolds(), std::numeric_limits<int>::max());
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Gold), std::numeric_limits<int>::max());
}

TEST_F(PickupsTest, TheDroneFetchesEverythingAtItsOwnRateAndFliesHome) {
  const SceneObject& drone = Spawn("{extends: pickups/GatheringDrone, at: [8, 0, 0]}");
  Drop("Steel", 5, {8, 0, -9});
  Drop("Steel", 5, {8, 0, 9});
  RunSeconds(10);
  // Two pickups of 5 bring 14 and not 10, so the drone pays 1.4 times their amount.
  EXPECT_EQ(Steel(), 14);
  EXPECT_THAT(drone.Position(), IsNear({8, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace game
