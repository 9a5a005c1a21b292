/*
 * Tests single chests: when they open, what they throw out, how they return, and what their sign
 * says. `Place` spawns a chest from its template where the squad will stand, and the tests then
 * move the squad in and out to start or break the wait. Results are read from the pickups in
 * `ResourcesStorage`, the saved counts and the currencies. The last test needs no scene and checks
 * the choice of contents by stage alone.
 */
#include "battlefield/chests/LevelChestController.h"
#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/chests/RewardedChest.h"
#include "battlefield/chests/RewardedChestView.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "combat/CombatTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "level/run/LevelManager.h"
#include "level/waves/WaveController.h"
#include "services/publisher/Adverts.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// The first is the very point at which `Place` puts the chest, so the two must change together.
constexpr Vec3 BESIDE_CHEST{0, 0, 8}, AWAY{0, 0, 3};

class ChestsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    BuildSquadOf(CharacterType::Soldier);
  }

  // `kind` is pasted into the content after the template's folder, so a caller can add fields
  // behind a comma, as in "Free, components: {...}".
  template <class Chest>
  Chest& Place(const std::string& kind) {
    Chest& chest = Spawn<Chest>("{extends: chests/" + kind + ", at: [0, 0, 8]}");
    RunFrames();
    return chest;
  }

  // `amount` is the worth of one pickup and `count` their number: 10 and 5 throw five pickups
  // worth 50 together.
  static ResourceToDrop Entry(const std::string& kind, int amount, int count) {
    return {Content::LoadTemplate<Resource>("pickups/" + kind), amount, count};
  }

  static std::vector<std::string> Sign(const BaseChest& chest) {
    std::vector<std::string> amounts;
    for (const auto& item : chest.GetComponentsInChildren<ChestCurrencyItem>()) {
      amounts.push_back(item->GetComponentInChildren<Label>()->Text());
    }
    return amounts;
  }
};

// Two stays of 0.7 seconds would be enough if they added up, and so would the second after the
// squad's death. A single stay of 0.9 opens the chest.
TEST_F(ChestsTest, AFreeChestNeedsOneUnbrokenWaitByALivingSquad) {
  auto& chest = Place<ResourcesBuilding>("Free");
  StandAt(BESIDE_CHEST, 0.7f);
  StandAt(AWAY, 0.1f);
  StandAt(BESIDE_CHEST, 0.7f);
  Member(0).Kill();
  RunSeconds(1);
  EXPECT_FALSE(chest.IsOpened());

  Squad().RespawnAllPlayers(ZERO);
  RunSeconds(4);
  StandAt(BESIDE_CHEST, 0.9f);
  EXPECT_TRUE(chest.IsOpened());
}

TEST_F(ChestsTest, ThrowsEveryEntryOnceWithinItsFanAndThenGoes) {
  auto& chest = Place<ResourcesBuilding>("Free, components: {ResourcesBuilding: {scatterAngle: 60}}");
  // The entry without a template is skipped, so 5 and 3 make 8 pickups, and the second `Drop` adds
  // none. The fan of 60 degrees allows 30 to each side.
  chest.SetResourcesToDrop({Entry("Money", 10, 5), {nullptr, 1, 9}, Entry("Gold", 2, 3)});
  chest.Drop();
  chest.Drop();
  RunSeconds(0.6f);

  const auto& pickups = ResourcesStorage::Instance().Resources();
  EXPECT_EQ(pickups.size(), 8u);
  for (const auto& pickup : pickups) {
    const Vec3 velocity = pickup->MainRigidbody().Velocity();
    EXPECT_LE(Angle({velocity.x, 0, velocity.z}, -FORWARD), 30.1f);
  }
  RunSeconds(2);
  EXPECT_FALSE(chest.Object().IsActive());
  EXPECT_EQ(LevelManager::CurrentLevelSavedInfo().outOfBaseOpenedChestsCount, 1);
}

TEST_F(ChestsTest, OnlyAnOpenedSupplyChestComesBackAndItStaysShutInTheAir) {
  auto& chest = Place<SpawnedChest>("Returning, components: {SpawnedChest: {spawnChance: 1}}");
  // The chest has not been opened yet, so the end of this wave must leave it where it is.
  WaveController::OnWaveCompleted.Raise(1);
  RunSeconds(2);
  EXPECT_THAT(chest.Object().Position(), IsNear(BESIDE_CHEST));

  StandAt(BESIDE_CHEST, 3);
  WaveController::OnWaveCompleted.Raise(2);
  RunSeconds(3);
  // The squad stands below all this time, so only being in the air keeps the chest shut; once
  // down, it opens by itself.
  EXPECT_GT(chest.Object().Position().y, 0.5f);
  EXPECT_FALSE(chest.IsOpened() || chest.CanBeOpened());
  EXPECT_TRUE(RunUntil([&] { return chest.HasDropped(); }, 3));
}

TEST_F(ChestsTest, ARewardedChestOpensOnlyWhenPaidAndPaysOnce) {
  struct FailingAdverts : services::AdvertProvider {
    bool IsRewardedAvailable(std::string_view) const override { return false; }
    void ShowRewarded(std::string_view, std::function<void(bool)> answer) override { answer(false); }
  };
  // With no advert to show and no ticket, there is no way to pay.
  services::Adverts::SetProvider(std::make_unique<FailingAdverts>());
  CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 0, AddingType::Prefs);
  auto& chest = Place<RewardedChest>("RewardedGold");
  StandAt(BESIDE_CHEST, 3);
  EXPECT_FALSE(chest.IsOpened());

  CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 2, AddingType::Prefs);
  StandAt(AWAY, 0.1f);
  StandAt(BESIDE_CHEST, 1.6f);
  // The chest has already been opened by a ticket. This call must not take the second ticket or
  // pay out again.
  chest.Drop();
  StandAt(BESIDE_CHEST - FORWARD * 2.f, 5);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RewardTicket), 1);
  EXPECT_EQ(SaveManager::LevelCollectedGoldsByAds(), 20);
  EXPECT_EQ(SaveManager::LevelCollectedGolds(), 0);
  EXPECT_EQ(LevelManager::CurrentLevelSavedInfo().rewardedSteelChestsWatchedCount, 1);
}

TEST_F(ChestsTest, TheSignFollowsTheContentsAlsoWhenTheyChangeInKind) {
  auto& chest = Place<RewardedChest>("Rewarded");
  const auto showAfter = [&](const BaseChest::Contents& contents) {
    chest.OverwriteResourcesToDrop(contents);
    RunSeconds(1);
    return Sign(chest);
  };
  EXPECT_THAT(Sign(chest), ElementsAre("40"));
  EXPECT_THAT(showAfter({Entry("Steel", 10, 10)}), ElementsAre("100"));
  EXPECT_THAT(showAfter({Entry("Steel", 2, 3), Entry("Money", 5, 5)}), ElementsAre("6", "25"));
  // Three kinds leave the sign empty, while one or two are each shown as amount times count.
  EXPECT_THAT(showAfter({Entry("Steel", 1, 1), Entry("Money", 1, 1), Entry("Gold", 1, 1)}), ElementsAre());
}

TEST(ChestSpawnInfoTest, TheStageFollowsTheWavesButNeverLagsTheChestsDropped) {
  // The amount serves as a label: -1 marks the chest's own contents, and each stage added below
  // carries its index.
  ChestSpawnInfo info{.resourcesToDrop = {{nullptr, -1, 1}}, .isDifferentResourcesByRespawn = true};
  EXPECT_EQ(info.ContentsAt(9, 10, 3)[0].resourceAmount, -1) << "with no stages";

  for (int stage = 0; stage < 4; stage++) {
    info.fourthStartOverridenResourcesToDrop.push_back({{{nullptr, stage, 1}}});
  }
  // Waves done, chests dropped, expected stage. With no waves done, 2 dropped chests still give
  // stage 1, and 9 stop at the last stage, 3.
  for (const auto& [wavesDone, chestsDropped, stage] :
       {std::tuple{0, 0, -1}, {3, 0, 0}, {5, 0, 1}, {9, 0, 3}, {0, 2, 1}, {0, 9, 3}}) {
    EXPECT_EQ(info.ContentsAt(wavesDone, 10, chestsDropped)[0].resourceAmount, stage) << wavesDone;
  }
}

}  // namespace
}  // namespace game
