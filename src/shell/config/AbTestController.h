#pragma once

#include "shell/data/GameTypes.h"

namespace game {

enum class PackageType : int;
struct AutoRushModeInfo;
struct BuyCurrencyViaIapSetting;
struct CardsSprayingModel;
struct CardsUpgradesDictionary;
struct DailyRewardPanelInfo;
struct DynamicCoefficients;
struct EnemyStatsCoefficient;
struct LevelGoldChestsSettings;
struct LevelRemoteInfo;
struct PackageBoostSettings;
struct PackageObjectInfo;
struct PlaceUnlockSettings;
struct ReviveForGoldSettings;
struct StarterPackRewardInfo;
struct TaskGroupInfo;
struct TowerUpgrades;
struct UpgradePopUpButtonsInfo;

/// The game's typed view of the live configuration. A record is parsed anew at every call, so keep what is
/// needed often. A key that has no value gives an empty list, map or record.
class AbTestController {
 public:
  static bool IsShowRewardButtonWithDelay();
  static bool IsEndLevelRewardShown();
  static bool ShouldChangeResourcesOnSpawnedChests();
  static bool IsDecreaseWaveAfterLose();
  static bool IsTasksEnabled();
  static bool IsBuyX10PackageAvailable();
  static bool IsShowPreviewModeButton();

  static float MainBaseHpMultiplayer();
  static float RespawnDelay();
  static float AdsButtonDelay();
  static int MoneyBySquadScreenAds();
  static float AddedMoneyPercentOnLevelEnd();
  static int MinRankForAbilityFromPackage();
  static int TowerUpgradeAvailableLevel();
  static int ShowLeaveLevelWarningUntilWave();

  // These two are the JSON of a `LevelPathList`, unparsed.
  static std::string PregeneratedLevelPaths();
  static std::string PregeneratedRandomLevelPaths();
  static std::vector<LevelRemoteInfo> LevelRemoteInfos();
  static OrderedMap<PackageType, PackageObjectInfo> ShopPackagesInfos();
  static OrderedMap<CharacterType, int> LockedCharactersByRank();
  static std::vector<PlaceUnlockSettings> LockedPlacesSettings();
  static OrderedMap<CharacterType, CardsUpgradesDictionary> CardsUpgradesByType();
  static std::vector<CardsSprayingModel> CardsSprayingByType();
  static OrderedMap<int, int> AdsRankPointsByLevel();
  static std::optional<game::LevelGoldChestsSettings> LevelGoldChestsSettings();
  static std::vector<EnemyStatsCoefficient> EnemyStatsCoefficientsByWatchedChests();
  static DynamicCoefficients DynamicCoefficientsByLevelEnd();
  static OrderedMap<int, EnemyStatsCoefficient> LevelAdditionalEnemyStatsCoefficients();
  /// Parsed once, and kept for the rest of the run.
  static const std::vector<game::TowerUpgrades>& TowerUpgrades();
  static game::UpgradePopUpButtonsInfo UpgradePopUpButtonsInfo();
  static game::AutoRushModeInfo AutoRushModeInfo();
  static std::vector<TaskGroupInfo> MissionsTaskInfos();
  static DailyRewardPanelInfo DailyRewardTicketInfo();
  static game::StarterPackRewardInfo StarterPackRewardInfo();
  static game::PackageBoostSettings PackageBoostSettings();
  static std::vector<BuyCurrencyViaIapSetting> BuyRewardTicketsSettings();
  static std::vector<BuyCurrencyViaIapSetting> BuyMoneyViaIapSettings();
  static std::vector<BuyCurrencyViaIapSetting> BuyGoldViaIapSettings();
  static game::ReviveForGoldSettings ReviveForGoldSettings();
};

}  // namespace game
