/*
 * Checks what the shell reports to analytics, and some shell parts that depend on texts, adverts
 * and the store. The fixture's recorder turns a call into one line, its name followed by its
 * arguments, and the tests compare these lines or search the JSON in them. The remaining tests
 * spawn a single object, change the world around it and let time pass before they look at it
 * again.
 */
#include "engine/storage/Store.h"
#include "engine/ui/Ui.h"
#include "level/data/LevelSavedInfo.h"
#include "services/publisher/Adverts.h"
#include "shell/ShellTest.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ZorbelControllerTest = ShellTest;

// Rewarded adverts that are ready when the test says so. It keeps a reference to the test's flag
// and not a copy, so a change of the flag shows at the next question.
struct ScarceAdverts final : services::AdvertProvider {
  explicit ScarceAdverts(const bool& isReady) : isReady(isReady) {}
  bool IsRewardedAvailable(std::string_view) const override { return isReady; }
  void ShowRewarded(std::string_view, std::function<void(bool)> answer) override { answer(true); }

  const bool& isReady;
};

TEST_F(ZorbelControllerTest, ARetriedLevelIsReportedAsStartedOnlyOnce) {
  // Two starts and two failures give one "levelStarted" and two "levelFailed".
  for (int attempt = 0; attempt < 2; attempt++) {
    ZorbelController::TrackLevelStarted(5, false, "five");
    ZorbelController::TrackLevelFailed(5, "five");
  }
  ZorbelController::TrackLevelCompleted(5, "five", 90);
  // Completing the level ends the series of retries, so this start of the same level is reported
  // again.
  ZorbelController::TrackLevelStarted(5, false, "five");
  EXPECT_THAT(TakeEvents(),
              ElementsAre("levelStarted five 5 0", "levelFailed five 5 0", "levelFailed five 5 0",
                          "levelCompleted five 5 90", "levelStarted five 5 0"));
}

TEST_F(ZorbelControllerTest, TheLevelReportDescribesSquadTowersAndEarningsAndChangesNothing) {
  UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "");
  TowerCardsStorage::ChangeUpgradeLevel(TowerUnitType::MachineGun, 3);
  TowerSkillsStorage::EquipAbility("poison", TowerUnitType::PillBox, 0);
  // Earnings are the difference from the start of the level: 130 - 100 = 30 for
  // `receivedMoneyCount`.
  SaveManager::SetLevelStartMoney(100);
  SaveManager::SetCurrency(CurrencyType::Money, 130);
  SaveManager::SetLevelCollectedGolds(7);
  SaveManager::SetLevelCollectedGoldsByAds(2);
  LevelSavedInfo state;
  // Reported in whole seconds, as 62.
  state.levelGameplayTime = 62.5f;

  // Of 200 and 100 damage the second is the units' share: 100 / 300 gives 33.33 percent. Both
  // towers are passed, but the pill box appears only under its skill and not among the towers.
  const std::string report = AnalyticsManager::GetCurrentSquadInfoInJson(
      {state, {TowerUnitType::MachineGun, TowerUnitType::PillBox}, 200, 100});
  EXPECT_THAT(
      report,
      StartsWith(
          R"({"squadComposition":[{"characterType":"soldier","rarityType":"common","soldierLevel":1}],)"
          R"("towersComposition":[{"towerType":"machine_gun","towerLevel":3}],)"
          R"("skillComposition":[{"towerUnitType":"pill_box","skillKey":"poison"}],)"));
  for (const char* part : {R"("unitsDamagePercent":33.33,)", R"("levelGameplayTime":62,)",
                           R"("receivedMoneyCount":30,"receivedGoldCount":7,"receivedAdsGoldCount":2,)"}) {
    EXPECT_THAT(report, HasSubstr(part));
  }
  // Building the report must not use up the counters it reads.
  EXPECT_EQ(SaveManager::LevelCollectedGolds(), 7);
  EXPECT_EQ(SaveManager::LevelCollectedGoldsByAds(), 2);
  // With no damage at all the share is 0, and not the result of a division by zero.
  EXPECT_THAT(AnalyticsManager::GetCurrentSquadInfoInJson({state}), HasSubstr(R"("unitsDamagePercent":0,)"));
}

// Four changes give three lines, as adding a skill with 0 reports nothing. For upgrade cards the
// unit stands in `classType`; for unit and tower cards it is the `resource`.
TEST_F(ZorbelControllerTest, CardChangesAreReportedInSnakeCase) {
  UnitCardsStorage::AddUpgradeCards(CharacterType::MiniGun, 5, "shop");
  UnitCardsStorage::AddUnitCard(CharacterType::Soldier, 1, "shop");
  TowerCardsStorage::AddCardsCount(TowerUnitType::PillBox, 4, "shop");
  TowerSkillsStorage::AddSkill("PoisonBullet", 0, "shop");
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(
          HasSubstr(R"("resource":"upgrades_card","classType":"mini_gun","amount":5,"amountTotal":0)"),
          HasSubstr(R"("resource":"soldier","classType":"unit_card","amount":1,"amountTotal":1)"),
          HasSubstr(R"("resource":"pill_box","classType":"tower_card","amount":4,"amountTotal":4)")));
}

TEST_F(ZorbelControllerTest, ALabelTakesItsTextFromTheTableAndAnUnknownKeyFailsTheLoad) {
  // In single quotes YAML keeps the backslash and the n as two characters. The label must turn
  // them into a line break, and leaves {0} as it is.
  WriteContent("texts/en/test.yaml", R"({sign_level1: 'Two\nlines {0}'})");
  WriteContent("templates/Sign.yaml", "{label: 'Level 1!', components: {LocalizationItemRichText: {}}}");
  EXPECT_EQ(Instantiate(*Content::LoadTemplate<Label>("Sign")).Text(), "Two\nlines {0}");
  // A key that is named outright and missing from the table stops the building of the template, so
  // the mistake cannot reach the screen.
  EXPECT_THROW(Template("{label: x, localise: no_such_key}"), ContentError);
}

TEST_F(ZorbelControllerTest, TheAdvertIconCountsDownUntilAnAdvertIsReady) {
  bool isReady = false;
  services::Adverts::SetProvider(std::make_unique<ScarceAdverts>(isReady));
  const Image& icon = Spawn<Image>("extends: shell/AdvertIcon");
  RunSeconds(2);
  EXPECT_FALSE(icon.IsEnabled());
  EXPECT_EQ(icon.GetComponentInChildren<Label>()->Text(), "7");
  isReady = true;
  // The label stood at 7, yet 1.1 s are enough: an advert that becomes ready cuts the countdown
  // short.
  RunSeconds(1.1f);
  EXPECT_TRUE(icon.IsEnabled());
  EXPECT_FALSE(icon.GetComponentInChildren<Label>());
}

TEST_F(ZorbelControllerTest, FollowingOnANetworkPaysOnceAndOnlyAfterAClick) {
  SpawnShell();
  Button& button = Spawn<Button>(R"(
    button: true
    components:
      ScaleAnimation: {}
      SocialNetworkButton: {socialNetworkName: net, reward: 25, showHideMoneyAnimation: ., moneyTransform: .})");
  // The rounds share one button and one store. Returning without a click pays nothing, the first
  // click pays 25, and the second leaves the sum at 25.
  for (const auto& [isClicked, coins] : {std::pair(false, 0), {true, 25}, {true, 25}}) {
    if (isClicked) button.OnClick.Raise();
    // Pausing and resuming stands for the player who leaves for the network's page and comes back.
    application->SetPaused(true);
    application->SetPaused(false);
    RunSeconds(4);
    EXPECT_EQ(ProgressManager::CoinsCount(), coins);
  }
  // The key ends in the `socialNetworkName` given above, so networks are remembered separately.
  EXPECT_EQ(Store::GetInt("is_followed_in_net"), 1);
}

}  // namespace
}  // namespace game
