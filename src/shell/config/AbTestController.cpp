/*
 * Hands the live configuration to the rest of the game as typed values. Getters read the record at
 * the moment they are called, so an override that was applied earlier shows up in the result.
 * Switches are compared with 1, numbers and the two level path texts pass through as stored, and
 * the other texts are parsed from JSON into the return type. The tower upgrades are the one result
 * that is kept here, so an override of them counts only if it is applied before their first use.
 */
#include "shell/config/AbTestController.h"

#include "foundation/storage/QuorJson.h"
#include "level/data/LevelConfig.h"
#include "menu/data/MenuConfig.h"
#include "menu/data/PackageObjectInfo.h"
#include "meta/tasks/TaskRecords.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/ConfigRecords.h"
#include "shell/config/ZorbelGameConfig.h"

namespace game {
namespace {

// The optional tells a table that has not been parsed yet from one that was parsed and came out
// empty, so an empty table is not parsed again at every call.
Global<std::optional<std::vector<TowerUpgrades>>> towerUpgrades;

// A const reference to the record itself, not a copy: the getters see its current values and
// cannot change them.
const ZorbelGameConfig& Live() { return ZorbelDefaultConfig::Config(); }

}  // namespace

// The key table lets a switch hold any int, so this comparison decides: 1 is on, while 0, 2 and -1
// are all off.
bool AbTestController::IsShowRewardButtonWithDelay() { return Live().is_show_reward_button_with_delay == 1; }
bool AbTestController::IsEndLevelRewardShown() { return Live().is_end_level_reward_shown == 1; }
bool AbTestController::ShouldChangeResourcesOnSpawnedChests() {
  return Live().should_change_resources_on_spawned_chests == 1;
}
bool AbTestController::IsDecreaseWaveAfterLose() { return Live().is_decreasing_wave_after_lose == 1; }
bool AbTestController::IsTasksEnabled() { return Live().is_tasks_enabled == 1; }
bool AbTestController::IsBuyX10PackageAvailable() { return Live().is_buy_x10_package_available == 1; }
bool AbTestController::IsShowPreviewModeButton() { return Live().is_show_preview_button == 1; }

// `ConfigKey::TrySet` bounds this number by 0.01 and 1000, but a key that nothing has set leaves
// the field at 0.
float AbTestController::MainBaseHpMultiplayer() { return Live().main_base_hp_multiplayer; }
float AbTestController::RespawnDelay() { return Live().respawn_delay; }
float AbTestController::AdsButtonDelay() { return Live().show_reward_button_delay; }
int AbTestController::MoneyBySquadScreenAds() { return Live().money_by_squad_screen_ads; }
float AbTestController::AddedMoneyPercentOnLevelEnd() { return Live().added_money_percent_on_end_screen; }
int AbTestController::MinRankForAbilityFromPackage() { return Live().min_rank_for_ability; }
// The key table lets this number and the next one be negative, unlike the money and the rank
// above, which start at 0.
int AbTestController::TowerUpgradeAvailableLevel() { return Live().tower_upgrade_available_level; }
int AbTestController::ShowLeaveLevelWarningUntilWave() { return Live().show_leave_level_warning_until_wave; }

// Returned by value, so the text that a caller holds stays as it is when an override later
// replaces the field.
std::string AbTestController::PregeneratedLevelPaths() { return Live().pregenerated_levels; }
std::string AbTestController::PregeneratedRandomLevelPaths() { return Live().pregenerated_random_levels; }
// The shipped list was ordered by level path and rid of entries without a path when it was loaded.
// An override is stored as it was received.
std::vector<LevelRemoteInfo> AbTestController::LevelRemoteInfos() {
  return QuorJson::GetFromJson<std::vector<LevelRemoteInfo>>(Live().level_remote_infos);
}
OrderedMap<PackageType, PackageObjectInfo> AbTestController::ShopPackagesInfos() {
  return QuorJson::GetFromJson<OrderedMap<PackageType, PackageObjectInfo>>(Live().shop_packages_infos);
}
// The character kind is the key and the number is the value, so finding the kinds that belong to
// one number takes a walk over the whole map.
OrderedMap<CharacterType, int> AbTestController::LockedCharactersByRank() {
  return QuorJson::GetFromJson<OrderedMap<CharacterType, int>>(Live().locked_character_by_rank);
}
std::vector<PlaceUnlockSettings> AbTestController::LockedPlacesSettings() {
  return QuorJson::GetFromJson<std::vector<PlaceUnlockSettings>>(Live().locked_places_settings);
}
OrderedMap<CharacterType, CardsUpgradesDictionary> AbTestController::CardsUpgradesByType() {
  return QuorJson::GetFromJson<OrderedMap<CharacterType, CardsUpgradesDictionary>>(
      Live().cards_upgrades_by_type);
}
std::vector<CardsSprayingModel> AbTestController::CardsSprayingByType() {
  return QuorJson::GetFromJson<std::vector<CardsSprayingModel>>(Live().cards_spraying_by_type);
}
OrderedMap<int, int> AbTestController::AdsRankPointsByLevel() {
  return QuorJson::GetFromJson<OrderedMap<int, int>>(Live().ads_rank_points_by_level);
}
// Reading an optional lets the caller tell a missing record from one whose numbers are all 0.
// Inside the class the plain name means this method, so the record type needs its `game::` prefix
// in the call.
std::optional<game::LevelGoldChestsSettings> AbTestController::LevelGoldChestsSettings() {
  return QuorJson::GetFromJson<std::optional<game::LevelGoldChestsSettings>>(
      Live().level_gold_chests_settings);
}
std::vector<EnemyStatsCoefficient> AbTestController::EnemyStatsCoefficientsByWatchedChests() {
  return QuorJson::GetFromJson<std::vector<EnemyStatsCoefficient>>(
      Live().default_enemy_stats_coefficient_by_watched_chests);
}
DynamicCoefficients AbTestController::DynamicCoefficientsByLevelEnd() {
  return QuorJson::GetFromJson<DynamicCoefficients>(Live().dynamic_enemy_stats_coefficients);
}
OrderedMap<int, EnemyStatsCoefficient> AbTestController::LevelAdditionalEnemyStatsCoefficients() {
  return QuorJson::GetFromJson<OrderedMap<int, EnemyStatsCoefficient>>(
      Live().level_additional_enemy_stats_coefficient);
}
// Hands out a reference into the cache. The vector is filled once and not replaced here
// afterwards, so callers may hold on to the reference.
const std::vector<game::TowerUpgrades>& AbTestController::TowerUpgrades() {
  if (!*towerUpgrades)
    *towerUpgrades = QuorJson::GetFromJson<std::vector<game::TowerUpgrades>>(Live().tower_upgrades);
  // The first star reaches the optional and the second its vector, which the check above has made
  // sure is there.
  return **towerUpgrades;
}
game::UpgradePopUpButtonsInfo AbTestController::UpgradePopUpButtonsInfo() {
  return QuorJson::GetFromJson<game::UpgradePopUpButtonsInfo>(Live().upgrade_pop_up_buttons_info);
}
game::AutoRushModeInfo AbTestController::AutoRushModeInfo() {
  return QuorJson::GetFromJson<game::AutoRushModeInfo>(Live().auto_rush_mode_info);
}
std::vector<TaskGroupInfo> AbTestController::MissionsTaskInfos() {
  return QuorJson::GetFromJson<std::vector<TaskGroupInfo>>(Live().task_groups_infos);
}
DailyRewardPanelInfo AbTestController::DailyRewardTicketInfo() {
  return QuorJson::GetFromJson<DailyRewardPanelInfo>(Live().give_free_reward_ticket_info);
}
game::StarterPackRewardInfo AbTestController::StarterPackRewardInfo() {
  return QuorJson::GetFromJson<game::StarterPackRewardInfo>(Live().starter_pack_reward_info);
}
game::PackageBoostSettings AbTestController::PackageBoostSettings() {
  return QuorJson::GetFromJson<game::PackageBoostSettings>(Live().package_boost_settings);
}
// This list and the next two share a record type but have a key each, so one can be overridden
// without the others.
std::vector<BuyCurrencyViaIapSetting> AbTestController::BuyRewardTicketsSettings() {
  return QuorJson::GetFromJson<std::vector<BuyCurrencyViaIapSetting>>(Live().buy_reward_tickets_settings);
}
std::vector<BuyCurrencyViaIapSetting> AbTestController::BuyMoneyViaIapSettings() {
  return QuorJson::GetFromJson<std::vector<BuyCurrencyViaIapSetting>>(Live().buy_money_via_iap_settings);
}
std::vector<BuyCurrencyViaIapSetting> AbTestController::BuyGoldViaIapSettings() {
  return QuorJson::GetFromJson<std::vector<BuyCurrencyViaIapSetting>>(Live().buy_gold_via_iap_settings);
}
game::ReviveForGoldSettings AbTestController::ReviveForGoldSettings() {
  return QuorJson::GetFromJson<game::ReviveForGoldSettings>(Live().revive_for_gold_settings);
}

}  // namespace game
