/*
 * Reports level results and resource changes as analytics events with a JSON payload. The level
 * methods attach a snapshot that GetCurrentSquadInfoInJson gathers from the card storages, the
 * running level and the save. The card and currency methods look up the new total and meet in
 * TrackResourceMovement, which builds the event; money and gold are also sent through calls of
 * their own. Nothing is kept between calls, so each report shows the stores as they are at that
 * moment.
 */
#include "shell/analytics/AnalyticsManager.h"

#include "foundation/storage/QuorJson.h"
#include "foundation/text/StringExtensions.h"
#include "level/data/LevelSavedInfo.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

struct SquadInfo {
  std::string characterType;
  std::string rarityType;
  int soldierLevel = 0;

  STEELHOLD_RECORD(SquadInfo, characterType, rarityType, soldierLevel)
};

struct TowerInfo {
  std::string towerType;
  int towerLevel = 0;

  STEELHOLD_RECORD(TowerInfo, towerType, towerLevel)
};

// One entry for each skill, so a tower with three skills appears three times.
struct TowerSkillInfo {
  std::string towerUnitType;
  std::string skillKey;

  STEELHOLD_RECORD(TowerSkillInfo, towerUnitType, skillKey)
};

// The whole snapshot, which starts at zero and is filled by the Describe functions and
// CopyCounters. The record macro lists the fields again, so a new one has to be added there and in
// the function that fills it.
struct LevelInfo {
  std::vector<SquadInfo> squadComposition;
  std::vector<TowerInfo> towersComposition;
  std::vector<TowerSkillInfo> skillComposition;
  int reviveCount = 0, reviveAfterBaseDestroyCount = 0;
  double unitsDamagePercent = 0;
  int startedWavesCount = 0, endedWavesCount = 0, squadPersonDiedCount = 0, allSquadDiedCount = 0;
  int towerUpgradesCount = 0, baseRestoreHeathCount = 0, rescueBombUsageCount = 0,
      defenceObstacleBuildCount = 0;
  float levelGameplayTime = 0, outOfWaveGameplayTime = 0;
  int vehicleUsageCount = 0, outOfBaseOpenedChestsCount = 0, fullUpgradeTowersCount = 0;
  float towersHealthPercent = 0;
  int receivedMoneyCount = 0, receivedGoldCount = 0, receivedAdsGoldCount = 0, receivedSilverCount = 0;

  STEELHOLD_RECORD(LevelInfo, squadComposition, towersComposition, skillComposition, reviveCount,
                   reviveAfterBaseDestroyCount, unitsDamagePercent, startedWavesCount, endedWavesCount,
                   squadPersonDiedCount, allSquadDiedCount, towerUpgradesCount, baseRestoreHeathCount,
                   rescueBombUsageCount, defenceObstacleBuildCount, levelGameplayTime, outOfWaveGameplayTime,
                   vehicleUsageCount, outOfBaseOpenedChestsCount, fullUpgradeTowersCount, towersHealthPercent,
                   receivedMoneyCount, receivedGoldCount, receivedAdsGoldCount, receivedSilverCount)
};

// One gain or loss: amount is the change and amountTotal what the player holds, as told by the
// caller.
struct ResourceMovementInfo {
  std::string movement;
  std::string resource;
  std::string classType;
  int amount = 0;
  int amountTotal = 0;
  std::string source;

  STEELHOLD_RECORD(ResourceMovementInfo, movement, resource, classType, amount, amountTotal, source)
};

// Takes enum values as well as strings, so types and resource names are spelled alike in the
// reports.
std::string Snake(auto name) { return StringExtensions::ToSnakeCase(name); }

// Works in double because std::abs of the lowest int is undefined: its magnitude, 2147483648, is
// one more than an int can hold.
int Magnitude(int amount) { return ToInt(std::abs(static_cast<double>(amount))); }

// Reads the player's cards and not the level, so it shows what is equipped when the report is
// made.
void DescribeSquad(LevelInfo& report) {
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    if (card->isEquipped)
      report.squadComposition.push_back(
          {Snake(card->characterType), Snake(card->cardRarity), card->cardLevel});
  }
}

void DescribeTower(LevelInfo& report, TowerUnitType tower) {
  // A tower without a card gets no level entry, but its skills are still listed below.
  if (const auto* card = TowerCardsStorage::TowerUnitInfos().Find(tower))
    report.towersComposition.push_back({Snake(tower), (*card)->levelNumber});
  for (const std::string& skill : TowerSkillsStorage::GetAllAbilityForTower(tower))
    report.skillComposition.push_back({Snake(tower), skill});
}

/// To two decimals.
double SquadDamagePercent(const RunningLevelInfo& level) {
  const float total = level.towersDamage + level.squadDamage;
  // Before any damage is dealt the total is 0, and the test avoids dividing by it.
  const double percent = total > 0 ? level.squadDamage / total * 100 : 0;
  // With 1 damage by the squad and 2 by the towers, 33.333 becomes 3333 and then 33.33.
  return RoundToInt(percent * 100) / 100.0;
}

void CopyCounters(LevelInfo& report, const LevelSavedInfo& state) {
  report.reviveCount = state.reviveCount;
  report.reviveAfterBaseDestroyCount = state.reviveAfterBaseDestroyCount;
  report.startedWavesCount = state.startedWavesCount;
  report.endedWavesCount = state.endedWavesCount;
  report.squadPersonDiedCount = state.squadPersonDiedCount;
  report.allSquadDiedCount = state.allSquadDiedCount;
  report.towerUpgradesCount = state.towerUpgradesCount;
  report.baseRestoreHeathCount = state.baseRestoreHeathCount;
  report.rescueBombUsageCount = state.rescueBombUsageCount;
  report.defenceObstacleBuildCount = state.defenceObstacleBuildCount;
  // Times are sent as whole numbers. In the default rounding mode a half goes to the even
  // neighbour: 12.5 gives 12 and 13.5 gives 14.
  report.levelGameplayTime = std::nearbyint(state.levelGameplayTime);
  report.outOfWaveGameplayTime = std::nearbyint(state.outOfWaveGameplayTime);
  report.vehicleUsageCount = state.vehicleUsageCount;
  report.outOfBaseOpenedChestsCount = state.outOfBaseOpenedChestsCount;
  report.fullUpgradeTowersCount = state.fullUpgradeTowersCount;
  // The one counter whose name differs between the two structs.
  report.towersHealthPercent = state.towerHealthPercent;
}

void DescribeEarnings(LevelInfo& report) {
  // Money is the balance now less that at the level's start, so spending lowers it: 500 at the
  // start and 420 now gives -80. Gold comes from counters of what was collected, which are copied
  // as they are.
  report.receivedMoneyCount =
      SaturatingAdd(SaveManager::GetCurrency(CurrencyType::Money), -SaveManager::LevelStartMoney());
  report.receivedGoldCount = SaveManager::LevelCollectedGolds();
  report.receivedAdsGoldCount = SaveManager::LevelCollectedGoldsByAds();
  // The silver in the report is the currency called Steel in the save, again as a net change.
  report.receivedSilverCount =
      SaturatingAdd(SaveManager::GetCurrency(CurrencyType::Steel), -SaveManager::LevelStartSilver());
}

}  // namespace

void AnalyticsManager::TrackLevelStarted(std::string_view levelKey, const RunningLevelInfo& level) {
  ZorbelController::TrackLevelStarted(ProgressManager::CurrentLevelNumber(), /*canResend=*/false, levelKey, 0,
                                      GetCurrentSquadInfoInJson(level));
}

void AnalyticsManager::TrackLevelCompleted(float levelTime, std::string_view levelKey,
                                           const RunningLevelInfo& level) {
  // Uses the last completed level where the other two use the current one, so progress must have
  // counted the win before this is called.
  ZorbelController::TrackLevelCompleted(ProgressManager::LastCompletedLevel(), levelKey, ToInt(levelTime),
                                        GetCurrentSquadInfoInJson(level));
}

void AnalyticsManager::TrackLevelFailed(std::string_view levelKey, const RunningLevelInfo& level) {
  ZorbelController::TrackLevelFailed(ProgressManager::CurrentLevelNumber(), levelKey,
                                     GetCurrentSquadInfoInJson(level));
}

std::string AnalyticsManager::GetCurrentSquadInfoInJson(const RunningLevelInfo& level) {
  LevelInfo report;
  DescribeSquad(report);
  // The level supplies only the list of towers; their levels and skills come from the card
  // storages.
  for (const TowerUnitType tower : level.towers) DescribeTower(report, tower);
  report.unitsDamagePercent = SquadDamagePercent(level);
  CopyCounters(report, level.state);
  DescribeEarnings(report);
  return QuorJson::ToJson(report);
}

void AnalyticsManager::TrackResourceMovement(std::string_view resourceType, bool isIncome, int amount,
                                             int amountTotal, std::string_view placeName,
                                             std::string_view category) {
  // A change of nothing sends no event, so callers need not test for it.
  if (amount == 0) return;
  // An outcome is sent as a positive amount, so -30 becomes 30 and the movement field carries the
  // direction; an income is passed on as given. Without a category, the class repeats the
  // resource.
  const ResourceMovementInfo info{.movement = std::string(isIncome ? AnalyticKeys::RESOURCE_MOVEMENT_INCOME
                                                                   : AnalyticKeys::RESOURCE_MOVEMENT_OUTCOME),
                                  .resource = Snake(resourceType),
                                  .classType = Snake(category.empty() ? resourceType : category),
                                  .amount = isIncome ? amount : Magnitude(amount),
                                  .amountTotal = amountTotal,
                                  .source = std::string(placeName)};
  ZorbelController::TrackEvent(AnalyticKeys::RESOURCE_MOVEMENT, 0, 0, QuorJson::ToJson(info));
}

void AnalyticsManager::TrackCurrency(CurrencyType type, int amount, int total, bool isIncome,
                                     std::string_view place) {
  // Tested here as well, because the money and gold calls below would otherwise still be sent for
  // 0.
  if (amount == 0) return;
  // Both reports get the same positive amount, whatever sign the caller used.
  amount = Magnitude(amount);
  TrackResourceMovement(NameOf(type), isIncome, amount, total, place);
  // Other currencies have no call of their own and are reported only as a resource movement.
  if (type == CurrencyType::Money) {
    (isIncome ? ZorbelController::SoftInCome : ZorbelController::SoftOutCome)(amount, total, place);
  } else if (type == CurrencyType::Gold) {
    (isIncome ? ZorbelController::HardInCome : ZorbelController::HardOutCome)(amount, total, place);
  }
}

void AnalyticsManager::TrackCurrency(CurrencyType type, int amount, bool isIncome, std::string_view place) {
  // The total is the balance at this moment, so the change must be applied first if the total is
  // to include it.
  TrackCurrency(type, amount, SaveManager::GetCurrency(type), isIncome, place);
}

void AnalyticsManager::TrackUnitCards(CharacterType kind, int amount, bool isIncome, std::string_view place) {
  // The character is the resource and the card type its class.
  TrackResourceMovement(NameOf(kind), isIncome, amount, UnitCardsStorage::UnitsCountByType(kind), place,
                        NameOf(ResourceType::UnitCard));
}

void AnalyticsManager::TrackUpgradeCards(CharacterType kind, int amount, bool isIncome,
                                         std::string_view place) {
  // The other way round from TrackUnitCards: the card type is the resource and the character its
  // class.
  TrackResourceMovement(NameOf(ResourceType::UpgradesCard), isIncome, amount,
                        UnitCardsStorage::GetUpgradesCardByType(kind), place, NameOf(kind));
}

void AnalyticsManager::TrackTowerUnitsCards(TowerUnitType kind, int amount, bool isIncome,
                                            std::string_view place) {
  // The total is the number of cards held for this tower, not the tower's level.
  const int total = TowerCardsStorage::GetTowerCardInfo(kind, /*isNeedSave=*/false)->cardsCount;
  TrackResourceMovement(NameOf(kind), isIncome, amount, total, place, NameOf(ResourceType::TowerCard));
}

void AnalyticsManager::TrackTowerSkillCards(std::string_view skillKey, int amount, bool isIncome,
                                            std::string_view place) {
  // A skill is known by its string key, so it needs no NameOf, and the same key finds the total.
  TrackResourceMovement(skillKey, isIncome, amount, TowerSkillsStorage::GetSkillsCountByKey(skillKey), place,
                        NameOf(ResourceType::AbilityCard));
}

}  // namespace game
