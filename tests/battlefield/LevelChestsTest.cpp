/*
 * Tests the chests of a whole level: those dropped between waves, and the gold chests that stand
 * there from the start. `StartWithChests` builds a level with one drop place, one paid chest and
 * two free ones. The tests then beat waves, wait with `AwaitDrop`, and compare contents and saved
 * counts, some of them after the level is resumed.
 */
#include "battlefield/chests/LevelChestController.h"
#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/chests/RewardedChest.h"
#include "battlefield/pickups/Resource.h"
#include "level/LevelTest.h"

namespace game {
namespace {

class LevelChestsTest : public LevelTest {
 protected:
  /// `spawnInfo` is more fields of the chest that drops.
  void StartWithChests(const std::string& spawnInfo) {
    // `spawnInfo` is pasted into the controller's settings, so it must be valid fields separated
    // by commas.
    StartLevel(R"(
children:
  Supplies:
    extends: chests/Controller
    components: {LevelChestController: {chestAfterWaveInfo: {spawnPlaces: [Spot], )" +
               spawnInfo + R"(}}}
    children:
      Spot: {at: [7, 0, 12]}
      Paid: {extends: chests/RewardedGold, at: [7, 0, 20]}
      Free: {extends: chests/Gold, repeat: [[-7, 0, 15], [-7, 0, 20]]}
)");
  }

  static BaseChest& Chest(const std::string& name) {
    return *Level().Object().FindDescendant(name)->GetComponent<BaseChest>();
  }

  /// The dropped chest that is on offer, once a drop has had time to land.
  BaseChest* AwaitDrop() {
    RunSeconds(8.5f);
    // The standing chest `Paid` is of the same class as the dropped ones, so it is left out by
    // name.
    for (const auto& chest : FindAll<RewardedChest>()) {
      if (chest->CanBeOpened() && chest->Object().Name() != "Paid") return chest.Get();
    }
    return nullptr;
  }

  // Looks at the first entry only, which must exist.
  static int Worth(const BaseChest& chest) {
    const ResourceToDrop& entry = chest.ResourcesToDrop().front();
    return entry.resourceAmount * entry.resourcesToDrop;
  }
};

// The chance is 0 throughout, so the chest after the first wave can only come from the failed roll
// before it. A second wave brings no other chest, but the same one with more in it.
TEST_F(LevelChestsTest, AFailedRollMakesTheNextDropCertainAndOneChestIsOutAtATime) {
  StartWithChests("spawnChance: 0");
  EXPECT_EQ(AwaitDrop(), nullptr);

  BeatWave();
  BaseChest* chest = AwaitDrop();
  ASSERT_NE(chest, nullptr);
  EXPECT_THAT(chest->Object().Position(), IsNear({7, 0, 12}));
  const int worth = Worth(*chest);

  BeatWave();
  EXPECT_EQ(AwaitDrop(), chest);
  EXPECT_EQ(FindAll<RewardedChest>().size(), 2u) << "it and the gold chest";
  EXPECT_GT(Worth(*chest), worth);
}

TEST_F(LevelChestsTest, AnOpenedDropIsCountedAndFreesItsPlaceUnlessItIsAVipChest) {
  WriteContent("templates/Vip.yaml",
               "{extends: chests/Rewarded, components: {RewardedChest: {isVipChest: true}}}");
  for (const bool isVip : {false, true}) {
    StartWithChests(isVip ? "spawnChance: 1, chestPrefabToSpawn: $Vip" : "spawnChance: 1");
    int countWhenAnnounced = 0;
    // The count is read inside the callback, so it has to be stored before the signal goes out: 1
    // for a VIP chest, 2 for the other.
    LevelChestController::OnSteelRewardedChestShown.Subscribe(
        Level(), [&] { countWhenAnnounced = Stored().rewardedSteelChestsWatchedCount; });
    BaseChest* chest = AwaitDrop();
    ASSERT_NE(chest, nullptr);
    chest->Drop();
    RunSeconds(1);
    EXPECT_EQ(countWhenAnnounced, isVip ? 1 : 2);

    BeatWave();
    EXPECT_EQ(AwaitDrop() == nullptr, isVip);
    // The saved counts would otherwise carry over into the second round of the loop.
    LevelManager::ClearLevelSavedInfo();
    Restart();
  }
}

// The paid chest holds 13, the increased amount, and not 11. After the resume only the opened free
// chest is gone.
TEST_F(LevelChestsTest, GoldChestsAreFilledByTheConfigurationAndStayGoneOnceOpened) {
  Configure("level_gold_chests_settings", R"({
    "freeChestResourcesToDrop": {"resourceAmount": 7, "resourcesToDrop": 1},
    "adsChestResourcesToDrop": {"resourceAmount": 11, "resourcesToDrop": 1},
    "adsChestIncreasedResourcesToDrop": {"resourceAmount": 13, "resourcesToDrop": 1},
    "wavesToIncreaseValue": 3})");
  StartWithChests("spawnChance: 0");
  EXPECT_EQ(Worth(Chest("Free 1")), 7);
  EXPECT_EQ(Worth(Chest("Paid")), 13);

  Chest("Free 2").Drop();
  RunSeconds(1);
  Resume();
  EXPECT_TRUE(Chest("Free 1").CanBeOpened());
  EXPECT_FALSE(Chest("Free 2").Object().IsActive());
  EXPECT_TRUE(Chest("Paid").CanBeOpened());
}

TEST_F(LevelChestsTest, TheLevelMultipliesMoneyRoundingHalvesToEvenButNeverSteel) {
  Configure("level_remote_infos", R"([{"levelPath": "levels/UnderTest", "collectedMoneyCoefficient": 1.5}])");
  StartLevel();
  // 5 times 1.5 is 7.5 and becomes 8, but 3 times 1.5 is 4.5 and becomes 4, where rounding halves
  // up would give 5.
  for (const auto& [kind, count, amount] : {std::tuple{"Money", 5, 8}, {"Money", 3, 4}, {"Steel", 5, 5}}) {
    Resource& pickup = Pool::Take(*Content::LoadTemplate<Resource>(std::string("pickups/") + kind));
    pickup.Initialize(count);
    EXPECT_EQ(pickup.Amount(), amount) << kind;
  }
}

// The chance is 1, so the empty list of places is the only thing that can prevent a drop.
TEST_F(LevelChestsTest, WithNoFreePlaceNothingIsDropped) {
  StartLevel(R"(
children:
  Supplies:
    extends: chests/Controller
    components: {LevelChestController: {chestAfterWaveInfo: {spawnPlaces: [], spawnChance: 1}}})");
  BeatWave();
  EXPECT_EQ(AwaitDrop(), nullptr);
}

}  // namespace
}  // namespace game
