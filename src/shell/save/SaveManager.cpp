/*
 * Offers the game's progress as pairs of typed getters and setters over the key store. Getters
 * read mainly through CheckedPrefs, which puts defaults in place of damaged values, while setters
 * store what they are given, so a bad number is caught by the next read and not by the write. Keys
 * come from PrefsKeys, some joined with the name of an enum value. A few getters also write:
 * GetCurrency moves a balance from its older key, and the starts of waits are repaired when they
 * lie ahead. Clear must also empty the caches that other storages keep.
 */
#include "shell/save/SaveManager.h"

#include <limits>

#include "engine/storage/Store.h"
#include "level/data/LevelSavedInfo.h"
#include "menu/data/SavedCountdowns.h"
#include "meta/tasks/TaskRecords.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/ConfigRecords.h"
#include "shell/data/CharacterParameters.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/save/PrefsKeys.h"

namespace game {
namespace {

/// A balance may be overdrawn, and may have grown until it saturated.
int GetAmount(std::string_view key) {
  // Both bounds are given because the defaults of GetInt, 0 and PLAUSIBLE_LIMIT, would refuse a
  // debt or a saturated balance and turn it into 0.
  return CheckedPrefs::GetInt(key, 0, -PLAUSIBLE_LIMIT, std::numeric_limits<int>::max());
}

/// What was found of a currency, which grows as its balance does and saturates where it does.
int GetCount(std::string_view key) {
  // Shares the upper bound of GetAmount but not the lower one: a count below 0 is damage and reads
  // as 0.
  return CheckedPrefs::GetInt(key, 0, 0, std::numeric_limits<int>::max());
}

/// When a wait began. One that lies ahead began under a clock that has since been set back: it is moved to
/// now and stored so, which holds the wait to one period however far the clock went.
DateTime StartOfWait(const std::string& key) {
  const DateTime start = CheckedPrefs::GetDateTime(key);
  const DateTime now = WallClock::Now();
  // If the start is 15:00 and the clock now says 12:00, 12:00 is stored and returned. A read at
  // 12:05 then finds 12:00 in the past and leaves it alone, so the wait makes progress.
  if (start <= now) return start;
  CustomPlayerPrefs::SetDateTime(key, now);
  return now;
}

// The name of the enum value becomes part of the key, so renaming a value in code would leave its
// saved data unreachable.
std::string KeyFor(std::string_view prefix, NamedEnum auto value) {
  return std::string(prefix) + NameOf(value);
}

std::string TasksKey(TaskGroupType group) {
  const std::string name = NameOf(group);
  return FillPattern(PrefsKeys::SAVED_TASKS_INFO_PATTERN, {name});
}

// Only Money and Steel have an older key; for the other currencies GetCurrency skips the move.
std::string_view LegacyCurrencyKey(CurrencyType type) {
  if (type == CurrencyType::Money) return PrefsKeys::MONEY_COUNT_KEY;
  return type == CurrencyType::Steel ? PrefsKeys::STEEL_COUNT_KEY : "";
}

}  // namespace

// The storages keep copies of saved progress, which would outlive the deletion. They are dropped
// after the store is emptied, so that a reload cannot pick up the old data.
void SaveManager::Clear() {
  CustomPlayerPrefs::DeleteAll();
  UnitCardsStorage::DropCaches();
  TowerCardsStorage::DropCache();
  TowerSkillsStorage::DropCache();
}

// Moves a balance to its present key on the first read. With 250 under the older key and nothing
// under the new one, 250 is written to the new key and the older one is deleted; later reads find
// the new key and skip the move. If neither key exists, 0 is written, which also settles the
// matter.
int SaveManager::GetCurrency(CurrencyType type) {
  const std::string key = GetCurrencyKey(type);
  const std::string_view legacyKey = LegacyCurrencyKey(type);
  if (!legacyKey.empty() && !CustomPlayerPrefs::HasKey(key)) {
    // Written before the older key is deleted, so at no point is the balance missing from both. It
    // is read through GetAmount, so a damaged old balance arrives as 0.
    CustomPlayerPrefs::SetInt(key, GetAmount(legacyKey));
    CustomPlayerPrefs::DeleteKey(legacyKey);
  }
  return GetAmount(key);
}

// Once this has written the new key, GetCurrency no longer looks at the older one.
void SaveManager::SetCurrency(CurrencyType type, int count) {
  CustomPlayerPrefs::SetInt(GetCurrencyKey(type), count);
}

std::string SaveManager::GetCurrencyKey(CurrencyType type) {
  return NameOf(type).append(PrefsKeys::CURRENCY_COUNT_POSTFIX);
}

// With the default bounds, a negative or implausibly large index is reported and read as 0, the
// first level.
int SaveManager::SavedLevelIndex() { return CheckedPrefs::GetInt(PrefsKeys::SAVED_LEVEL_INDEX); }
void SaveManager::SetSavedLevelIndex(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::SAVED_LEVEL_INDEX, value);
}

int SaveManager::SavedLevelFinishRange() {
  // Negative values are legitimate here, so the lower bound is widened; the upper one stays at the
  // default.
  return CheckedPrefs::GetInt(PrefsKeys::SAVED_LEVEL_FINISH_RANGE, 0, -PLAUSIBLE_LIMIT);
}
void SaveManager::SetSavedLevelFinishRange(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::SAVED_LEVEL_FINISH_RANGE, value);
}

int SaveManager::LevelToIncreaseDifficulty() {
  // May also be negative, as the lower bound allows.
  return CheckedPrefs::GetInt(PrefsKeys::LEVEL_TO_INCREASE_DIFFICULTY, 0, -PLAUSIBLE_LIMIT);
}
void SaveManager::SetLevelToIncreaseDifficulty(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LEVEL_TO_INCREASE_DIFFICULTY, value);
}

// Read with the bounds of a balance, so a level that was started in debt keeps its negative
// figure.
int SaveManager::LevelStartMoney() { return GetAmount(PrefsKeys::LEVEL_START_MONEY); }
void SaveManager::SetLevelStartMoney(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LEVEL_START_MONEY, value);
}

// Read as a count and not as a balance: a negative number is refused.
int SaveManager::LevelCollectedGolds() { return GetCount(PrefsKeys::LEVEL_COLLECTED_GOLDS); }
void SaveManager::SetLevelCollectedGolds(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LEVEL_COLLECTED_GOLDS, value);
}

int SaveManager::LevelStartSilver() { return GetAmount(PrefsKeys::LEVEL_START_SILVER); }
void SaveManager::SetLevelStartSilver(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LEVEL_START_SILVER, value);
}

int SaveManager::LevelCollectedGoldsByAds() { return GetCount(PrefsKeys::LEVEL_COLLECTED_GOLDS_BY_ADS); }
void SaveManager::SetLevelCollectedGoldsByAds(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LEVEL_COLLECTED_GOLDS_BY_ADS, value);
}

int SaveManager::UpgradeSequenceStartIndex() {
  return CheckedPrefs::GetInt(PrefsKeys::UPGRADE_SEQUENCE_START_INDEX);
}
void SaveManager::SetUpgradeSequenceStartIndex(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::UPGRADE_SEQUENCE_START_INDEX, value);
}

int SaveManager::UpgradedBarrackBalance() {
  return CheckedPrefs::GetInt(PrefsKeys::UPGRADED_BARRACK_BALANCE);
}
void SaveManager::SetUpgradedBarrackBalance(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::UPGRADED_BARRACK_BALANCE, value);
}

int SaveManager::MetaTutorialStateIndex() {
  // A damaged step counts as the end: the first ones need a free package that is long gone.
  const int fallback = Store::HasKey(PrefsKeys::META_TUTORIAL_STATE_INDEX) ? -1 : 0;
  // The fallback serves both a missing key and a refused value, which is why it is chosen
  // beforehand: 0 starts the tutorial for a new player, and -1 ends it for a damaged save. A
  // stored -1 passes the range test and is returned without a report.
  return CheckedPrefs::GetInt(PrefsKeys::META_TUTORIAL_STATE_INDEX, fallback, -PLAUSIBLE_LIMIT);
}
void SaveManager::SetMetaTutorialStateIndex(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::META_TUTORIAL_STATE_INDEX, value);
}

int SaveManager::RankPoints() { return CheckedPrefs::GetInt(PrefsKeys::RANK_POINTS); }
void SaveManager::SetRankPoints(int value) { CustomPlayerPrefs::SetInt(PrefsKeys::RANK_POINTS, value); }

// The first 1 is the fallback and the second is the minimum, so a stored 0 is reported and read as
// level 1.
int SaveManager::RankLevel() { return CheckedPrefs::GetInt(PrefsKeys::RANK_LEVEL, 1, 1); }
void SaveManager::SetRankLevel(int value) { CustomPlayerPrefs::SetInt(PrefsKeys::RANK_LEVEL, value); }

int SaveManager::LastOpeningPlaceRank() {
  // Missing reads as 1, as for RankLevel, but the minimum is left at 0, so a stored 0 is returned
  // as it is.
  return CheckedPrefs::GetInt(PrefsKeys::LAST_OPENING_PLACE_RANK, 1);
}
void SaveManager::SetLastOpeningPlaceRank(int value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::LAST_OPENING_PLACE_RANK, value);
}

// As with the other floats, a missing, negative or implausible value reads as 0.
float SaveManager::TotalPlayerUnitsDamage() {
  return CheckedPrefs::GetFloat(PrefsKeys::TOTAL_PLAYER_UNITS_DAMAGE);
}
void SaveManager::SetTotalPlayerUnitsDamage(float value) {
  CustomPlayerPrefs::SetFloat(PrefsKeys::TOTAL_PLAYER_UNITS_DAMAGE, value);
}

float SaveManager::SavedLevelTime() { return CheckedPrefs::GetFloat(PrefsKeys::CURRENT_LEVEL_TIME_KEY); }
void SaveManager::SetSavedLevelTime(float value) {
  CustomPlayerPrefs::SetFloat(PrefsKeys::CURRENT_LEVEL_TIME_KEY, value);
}

float SaveManager::FillingCharacterPercents() {
  return CheckedPrefs::GetFloat(PrefsKeys::FILLING_CHARACTER_PERCENTS);
}
void SaveManager::SetFillingCharacterPercents(float value) {
  CustomPlayerPrefs::SetFloat(PrefsKeys::FILLING_CHARACTER_PERCENTS, value);
}

// A missing or damaged flag reads as false, so the worst outcome of a damaged save is that the
// pack counts as not yet shown.
bool SaveManager::IsStarterPackShown() { return CheckedPrefs::GetBool(PrefsKeys::IS_STARTER_PACK_SHOWN); }
void SaveManager::SetStarterPackShown(bool value) {
  CustomPlayerPrefs::SetBool(PrefsKeys::IS_STARTER_PACK_SHOWN, value);
}

bool SaveManager::WasRateUsShown() { return CheckedPrefs::GetBool(PrefsKeys::WAS_RATE_US_SHOWN); }
void SaveManager::SetWasRateUsShown(bool value) {
  CustomPlayerPrefs::SetBool(PrefsKeys::WAS_RATE_US_SHOWN, value);
}

bool SaveManager::IsLevelTutorialCompleted() {
  // Only the first level has the tutorial: any other would wait for it for ever if the flag were lost.
  return CheckedPrefs::GetBool(PrefsKeys::IS_TUTORIAL_COMPLETED) || ProgressManager::LastCompletedLevel() > 0;
}
// Storing false has an effect only until the first level is completed, since the getter also goes
// by progress.
void SaveManager::SetLevelTutorialCompleted(bool value) {
  CustomPlayerPrefs::SetBool(PrefsKeys::IS_TUTORIAL_COMPLETED, value);
}

// The fallback is true, so a new player and one with a damaged flag are treated alike.
bool SaveManager::IsLandFromHelicopter() {
  return CheckedPrefs::GetBool(PrefsKeys::IS_LAND_FROM_HELICOPTER, true);
}
void SaveManager::SetLandFromHelicopter(bool value) {
  CustomPlayerPrefs::SetBool(PrefsKeys::IS_LAND_FROM_HELICOPTER, value);
}

bool SaveManager::WasBoostClaimed() { return CheckedPrefs::GetBool(PrefsKeys::WAS_PACKAGE_BOOST_CLAIMED); }
void SaveManager::SetWasBoostClaimed(bool value) {
  CustomPlayerPrefs::SetBool(PrefsKeys::WAS_PACKAGE_BOOST_CLAIMED, value);
}

// Strings come back untested, so the code that parses this one must cope with damaged text itself.
std::string SaveManager::SpawnedCharacters() {
  return CheckedPrefs::GetString(PrefsKeys::SPAWNED_CHARACTERS);
}
void SaveManager::SetSpawnedCharacters(std::string_view value) {
  CustomPlayerPrefs::SetString(PrefsKeys::SPAWNED_CHARACTERS, value);
}

// Untested as well, like SpawnedCharacters.
std::string SaveManager::SpawnedTechnique() { return CheckedPrefs::GetString(PrefsKeys::SPAWNED_TECHNIQUE); }
void SaveManager::SetSpawnedTechnique(std::string_view value) {
  CustomPlayerPrefs::SetString(PrefsKeys::SPAWNED_TECHNIQUE, value);
}

// Reading may also write: a start that lies ahead of the clock is replaced in the store by the
// present time.
DateTime SaveManager::SpecialPackDateTimerStart() {
  return StartOfWait(std::string(PrefsKeys::SPECIAL_PACK_DATE_TIMER_START));
}
void SaveManager::SetSpecialPackDateTimerStart(DateTime value) {
  CustomPlayerPrefs::SetDateTime(PrefsKeys::SPECIAL_PACK_DATE_TIMER_START, value);
}

// Repairs a start that lies ahead in the same way, under its own key.
DateTime SaveManager::SquadWindowMoneyButtonTimerStart() {
  return StartOfWait(std::string(PrefsKeys::SQUAD_WINDOW_MONEY_BUTTON_TIMER_START));
}
void SaveManager::SetSquadWindowMoneyButtonTimerStart(DateTime value) {
  CustomPlayerPrefs::SetDateTime(PrefsKeys::SQUAD_WINDOW_MONEY_BUTTON_TIMER_START, value);
}

// Bad entries are left out and the later ones move up, so a position in this list is no lasting
// identity.
std::vector<int> SaveManager::RewardOfferIndexes() {
  return CheckedPrefs::GetRecord<std::vector<int>>(PrefsKeys::SAVE_OFFERS_KEY);
}
void SaveManager::SetRewardOfferIndexes(const std::vector<int>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::SAVE_OFFERS_KEY, value);
}

std::vector<DefendUnitDamageInfo> SaveManager::DefendUnitDamageInfos() {
  return CheckedPrefs::GetRecord<std::vector<DefendUnitDamageInfo>>(PrefsKeys::DEFEND_UNITS_DAMAGE_INFO);
}
void SaveManager::SetDefendUnitDamageInfos(const std::vector<DefendUnitDamageInfo>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::DEFEND_UNITS_DAMAGE_INFO, value);
}

// The type is written with its namespace because inside the class this method's own name hides it.
// The same holds for UpgradeCardsSavedInfo.
game::LevelSavedInfo SaveManager::LevelSavedInfo() {
  return CheckedPrefs::GetRecord<game::LevelSavedInfo>(PrefsKeys::SAVED_LEVEL_INFO);
}
void SaveManager::SetLevelSavedInfo(const game::LevelSavedInfo& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::SAVED_LEVEL_INFO, value);
}

// One unreadable entry costs the player that unit only; the other unlocked ones are kept.
std::vector<CharacterType> SaveManager::UnlockedVehicleUnits() {
  return CheckedPrefs::GetRecord<std::vector<CharacterType>>(PrefsKeys::UNLOCKED_VEHICLE_UNITS);
}
void SaveManager::SetUnlockedVehicleUnits(const std::vector<CharacterType>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::UNLOCKED_VEHICLE_UNITS, value);
}

// These entries are indices of places and not positions in the list, so dropping a bad one does
// not change what the others refer to.
std::vector<int> SaveManager::UnlockedByPricePlacesIndices() {
  return CheckedPrefs::GetRecord<std::vector<int>>(PrefsKeys::UNLOCKED_BY_PRICE_PLACE_INDICES);
}
void SaveManager::SetUnlockedByPricePlacesIndices(const std::vector<int>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::UNLOCKED_BY_PRICE_PLACE_INDICES, value);
}

LevelPathList SaveManager::CurrentRandomLevelPathList() {
  // All or nothing: with an entry left out, the player's place in the permutation would shift.
  const std::string json = CheckedPrefs::GetString(PrefsKeys::CURRENT_RANDOM_LEVEL_PATH_LIST);
  LevelPathList list;
  // Skips CheckedPrefs::GetRecord on purpose, since that would drop single entries. No stored text
  // means no problem, and the list is returned as it was made, without a report.
  const std::string problem = json.empty() ? "" : ReadChecked(json, TypeOf<LevelPathList>(), &list);
  if (problem.empty()) return list;
  Store::ReportIgnored(PrefsKeys::CURRENT_RANDOM_LEVEL_PATH_LIST, problem);
  // A new list is returned and not the local one, which a failed read may have left partly filled.
  return {};
}
void SaveManager::SetCurrentRandomLevelPathList(const LevelPathList& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::CURRENT_RANDOM_LEVEL_PATH_LIST, value);
}

std::vector<TowerUnitType> SaveManager::WatchedTowers() {
  return CheckedPrefs::GetRecord<std::vector<TowerUnitType>>(PrefsKeys::WATCHED_TOWER_UNITS);
}
void SaveManager::SetWatchedTowers(const std::vector<TowerUnitType>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::WATCHED_TOWER_UNITS, value);
}

// Shares its record type with UpgradeCardsPopUpCardData, but each has its own key, so the two
// buttons are tracked apart.
UpgradePopUpCurrencyButtonData SaveManager::UpgradeCardsPopUpCurrencyData() {
  return CheckedPrefs::GetRecord<UpgradePopUpCurrencyButtonData>(
      PrefsKeys::UPGRADE_CARDS_POP_UP_CURRENCY_LAST_TIME_KEY);
}
void SaveManager::SetUpgradeCardsPopUpCurrencyData(const UpgradePopUpCurrencyButtonData& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::UPGRADE_CARDS_POP_UP_CURRENCY_LAST_TIME_KEY, value);
}

UpgradePopUpCurrencyButtonData SaveManager::UpgradeCardsPopUpCardData() {
  return CheckedPrefs::GetRecord<UpgradePopUpCurrencyButtonData>(
      PrefsKeys::UPGRADE_CARDS_POP_UP_CARDS_LAST_TIME_KEY);
}
void SaveManager::SetUpgradeCardsPopUpCardData(const UpgradePopUpCurrencyButtonData& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::UPGRADE_CARDS_POP_UP_CARDS_LAST_TIME_KEY, value);
}

WaveSavedInfo SaveManager::LastWaveSavedInfo() {
  // The fallback is built on each call, before the read, and is not stored: until a record has
  // been saved, repeated reads each get a new one.
  return CheckedPrefs::GetRecord<WaveSavedInfo>(PrefsKeys::LAST_WAVE_SAVE_INFO, WaveSavedInfo::Now());
}
void SaveManager::SetLastWaveSavedInfo(const WaveSavedInfo& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::LAST_WAVE_SAVE_INFO, value);
}

// A new player owns the first soldier's card. The same fallback applies when no entry of a damaged
// list is usable, but a list that was saved empty is returned empty.
std::vector<CardSavedInfo> SaveManager::CardsSavedInfos() {
  return CheckedPrefs::GetRecord<std::vector<CardSavedInfo>>(PrefsKeys::CARDS_SAVED_INFOS,
                                                             {CardSavedInfo::FirstSoldier()});
}
void SaveManager::SetCardsSavedInfos(const std::vector<CardSavedInfo>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::CARDS_SAVED_INFOS, value);
}

game::UpgradeCardsSavedInfo SaveManager::UpgradeCardsSavedInfo() {
  return CheckedPrefs::GetRecord<game::UpgradeCardsSavedInfo>(PrefsKeys::UPGRADE_CARDS_SAVED_INFO);
}
void SaveManager::SetUpgradeCardsSavedInfo(const game::UpgradeCardsSavedInfo& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::UPGRADE_CARDS_SAVED_INFO, value);
}

// A bad entry is dropped together with its key, so that tower reads as if it had never been saved,
// while the others keep their progress.
OrderedMap<TowerUnitType, TowerCardSavedInfo> SaveManager::TowersInfo() {
  return CheckedPrefs::GetRecord<OrderedMap<TowerUnitType, TowerCardSavedInfo>>(PrefsKeys::TOWERS_SAVED_INFO);
}
void SaveManager::SetTowersInfo(const OrderedMap<TowerUnitType, TowerCardSavedInfo>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::TOWERS_SAVED_INFO, value);
}

std::vector<TowerSavedAbilityInfo> SaveManager::TowerSkills() {
  return CheckedPrefs::GetRecord<std::vector<TowerSavedAbilityInfo>>(PrefsKeys::TOWERS_SKILLS_SAVED_INFO);
}
void SaveManager::SetTowerSkills(const std::vector<TowerSavedAbilityInfo>& value) {
  CustomPlayerPrefs::SetObjectValue(PrefsKeys::TOWERS_SKILLS_SAVED_INFO, value);
}

// Stored as the enum's number, so renumbering CharacterType would change the meaning of existing
// saves. A missing or refused value gives the type numbered 0.
CharacterType SaveManager::CurrentFillingCharacterType() {
  return static_cast<CharacterType>(CheckedPrefs::GetInt(PrefsKeys::CURRENT_CHARACTER_TYPE_TO_FILLING));
}
void SaveManager::SetCurrentFillingCharacterType(CharacterType value) {
  CustomPlayerPrefs::SetInt(PrefsKeys::CURRENT_CHARACTER_TYPE_TO_FILLING, static_cast<int>(value));
}

// Each type has a key of its own, so damage to one record leaves the upgrades of the other types
// untouched.
SavedCharacterParametersInfo SaveManager::GetCharacterUpgradeInfo(CharacterType type) {
  return CheckedPrefs::GetRecord<SavedCharacterParametersInfo>(KeyFor(PrefsKeys::UNIT_UPGRADE_LEVEL, type));
}
void SaveManager::SetCharacterUpgradeInfo(CharacterType type, const SavedCharacterParametersInfo& info) {
  CustomPlayerPrefs::SetObjectValue(KeyFor(PrefsKeys::UNIT_UPGRADE_LEVEL, type), info);
}
// Deletes the key instead of storing a blank record; the next read then returns a default one
// without a report.
void SaveManager::ClearCharacterUpgradeInfo(CharacterType type) {
  CustomPlayerPrefs::DeleteKey(KeyFor(PrefsKeys::UNIT_UPGRADE_LEVEL, type));
}

// Each group is stored separately, so saving one group's tasks never rewrites another's.
TaskSavedInfos SaveManager::GetTaskSavedInfos(TaskGroupType group) {
  return CheckedPrefs::GetRecord<TaskSavedInfos>(TasksKey(group));
}
void SaveManager::SetTaskSavedInfos(TaskGroupType group, const TaskSavedInfos& infos) {
  CustomPlayerPrefs::SetObjectValue(TasksKey(group), infos);
}

DateTime SaveManager::GetFreePackageLastOpenTime(PackageType package) {
  const std::string key = KeyFor(PrefsKeys::FREE_PACKAGE_LAST_OPEN_TIME_PREFIX, package);
  // A damaged time starts the wait too: read as "now" each time, the wait would never end.
  const DateTime unset{DateTime::MAX_TICKS};
  // The largest date stands for both missing and damaged, since no real opening time equals it. In
  // either case the present time is stored first, and StartOfWait then reads it back. On later
  // calls the stored time is found, so the wait runs on from the first read.
  if (CheckedPrefs::GetDateTime(key, unset) == unset) SetFreePackageLastOpenTime(WallClock::Now(), package);
  return StartOfWait(key);
}
// Takes the time before the package, the reverse of SetLimitedAdsDateTime.
void SaveManager::SetFreePackageLastOpenTime(DateTime time, PackageType package) {
  CustomPlayerPrefs::SetDateTime(KeyFor(PrefsKeys::FREE_PACKAGE_LAST_OPEN_TIME_PREFIX, package), time);
}

// A package that has never been counted reads as 0.
int SaveManager::GetLimitedAdsOpensCountForPackage(PackageType package) {
  return CheckedPrefs::GetInt(KeyFor(PrefsKeys::LIMITED_ADS_PACKAGE_OPENS_COUNT_PREFIX, package));
}
void SaveManager::SetLimitedAdsOpensCountForPackage(PackageType package, int count) {
  CustomPlayerPrefs::SetInt(KeyFor(PrefsKeys::LIMITED_ADS_PACKAGE_OPENS_COUNT_PREFIX, package), count);
}

// Unlike the free package's time, a missing or damaged one does not begin a wait: it reads as a
// default DateTime, and the store is changed only if the start lies ahead of the clock.
DateTime SaveManager::GetLimitedAdsDateTime(PackageType package) {
  return StartOfWait(KeyFor(PrefsKeys::LIMITED_ADS_DATE_TIME_PREFIX, package));
}
void SaveManager::SetLimitedAdsDateTime(PackageType package, DateTime time) {
  CustomPlayerPrefs::SetDateTime(KeyFor(PrefsKeys::LIMITED_ADS_DATE_TIME_PREFIX, package), time);
}

}  // namespace game
