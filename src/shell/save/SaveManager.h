/*
 * Gives typed, static access to stored progress: a getter returns a value of its own, and the
 * matching setter takes the whole new one. Plain pairs stand for a single value, while those for
 * currencies, characters, task groups and packages take an enum argument that selects the record.
 * To change part of a record, read it, edit the copy and pass that copy back. Two getters do more
 * than read one entry: the free package time is written on its first read, and the last wave falls
 * back on the current balances.
 */
#pragma once

#include "shell/data/GameTypes.h"

namespace game {

// The fixed underlying type makes these enums usable by value here without their definitions. The
// real definitions must name the same underlying type, or they will not compile together with this
// header.
enum class PackageType : int;
enum class TaskGroupType : int;
// Incomplete types are enough to declare the signatures below, even for results by value and for
// vectors. A file that calls such a getter must include the header that defines the struct.
struct CardSavedInfo;
struct DefendUnitDamageInfo;
struct LevelPathList;
struct LevelSavedInfo;
struct SavedCharacterParametersInfo;
struct TaskSavedInfos;
struct TowerCardSavedInfo;
struct TowerSavedAbilityInfo;
struct UpgradeCardsSavedInfo;
struct UpgradePopUpCurrencyButtonData;
struct WaveSavedInfo;

/// The player's progress, one typed property for each stored key. Nothing is cached: a record is parsed at
/// every read, and changing it changes nothing until it is set. A missing value reads as its default, and
/// so does a damaged one, which is reported (see `CheckedPrefs`).
class SaveManager {
 public:
  /// Wipes all progress, and what the card, tower and skill storages hold of it.
  static void Clear();

  /// These raise no event: the game goes through `CurrencyManager`.
  static int GetCurrency(CurrencyType type);
  // Takes the new balance and not a difference: to add 50 to a balance of 200, read 200 and pass
  // 250.
  static void SetCurrency(CurrencyType type, int count);
  static std::string GetCurrencyKey(CurrencyType type);

  static int SavedLevelIndex();
  static void SetSavedLevelIndex(int value);
  static int SavedLevelFinishRange();
  static void SetSavedLevelFinishRange(int value);
  static int LevelToIncreaseDifficulty();
  static void SetLevelToIncreaseDifficulty(int value);
  static int LevelStartMoney();
  static void SetLevelStartMoney(int value);
  static int LevelCollectedGolds();
  static void SetLevelCollectedGolds(int value);
  static int LevelStartSilver();
  static void SetLevelStartSilver(int value);
  static int LevelCollectedGoldsByAds();
  static void SetLevelCollectedGoldsByAds(int value);
  static int UpgradeSequenceStartIndex();
  static void SetUpgradeSequenceStartIndex(int value);
  static int UpgradedBarrackBalance();
  static void SetUpgradedBarrackBalance(int value);
  static int MetaTutorialStateIndex();
  static void SetMetaTutorialStateIndex(int value);
  static int RankPoints();
  static void SetRankPoints(int value);
  static int RankLevel();
  static void SetRankLevel(int value);
  static int LastOpeningPlaceRank();
  static void SetLastOpeningPlaceRank(int value);

  static float TotalPlayerUnitsDamage();
  static void SetTotalPlayerUnitsDamage(float value);
  static float SavedLevelTime();
  static void SetSavedLevelTime(float value);
  static float FillingCharacterPercents();
  static void SetFillingCharacterPercents(float value);

  static bool IsStarterPackShown();
  static void SetStarterPackShown(bool value);
  static bool WasRateUsShown();
  static void SetWasRateUsShown(bool value);
  static bool IsLevelTutorialCompleted();
  static void SetLevelTutorialCompleted(bool value);
  static bool IsLandFromHelicopter();
  static void SetLandFromHelicopter(bool value);
  static bool WasBoostClaimed();
  static void SetWasBoostClaimed(bool value);

  // The getter hands out an owning string, so a result already held is unaffected by a later set.
  static std::string SpawnedCharacters();
  static void SetSpawnedCharacters(std::string_view value);
  static std::string SpawnedTechnique();
  static void SetSpawnedTechnique(std::string_view value);

  static DateTime SpecialPackDateTimerStart();
  static void SetSpecialPackDateTimerStart(DateTime value);
  static DateTime SquadWindowMoneyButtonTimerStart();
  static void SetSquadWindowMoneyButtonTimerStart(DateTime value);

  // The lists here are replaced as a whole. Calling `push_back` directly on the result of a getter
  // compiles, but it changes a temporary and the new element is lost.
  static std::vector<int> RewardOfferIndexes();
  static void SetRewardOfferIndexes(const std::vector<int>& value);
  static std::vector<DefendUnitDamageInfo> DefendUnitDamageInfos();
  static void SetDefendUnitDamageInfos(const std::vector<DefendUnitDamageInfo>& value);
  // The struct's name is qualified because the method of the same name hides it inside this class.
  // Without `game::`, the setter's parameter would not compile.
  static game::LevelSavedInfo LevelSavedInfo();
  static void SetLevelSavedInfo(const game::LevelSavedInfo& value);
  static std::vector<CharacterType> UnlockedVehicleUnits();
  static void SetUnlockedVehicleUnits(const std::vector<CharacterType>& value);
  static std::vector<int> UnlockedByPricePlacesIndices();
  static void SetUnlockedByPricePlacesIndices(const std::vector<int>& value);
  static LevelPathList CurrentRandomLevelPathList();
  static void SetCurrentRandomLevelPathList(const LevelPathList& value);
  static std::vector<TowerUnitType> WatchedTowers();
  static void SetWatchedTowers(const std::vector<TowerUnitType>& value);
  // This record and the next share one type, so the compiler does not notice when the data of one
  // is passed to the setter of the other.
  static UpgradePopUpCurrencyButtonData UpgradeCardsPopUpCurrencyData();
  static void SetUpgradeCardsPopUpCurrencyData(const UpgradePopUpCurrencyButtonData& value);
  static UpgradePopUpCurrencyButtonData UpgradeCardsPopUpCardData();
  static void SetUpgradeCardsPopUpCardData(const UpgradePopUpCurrencyButtonData& value);
  /// Wave 0 and the present balances, until one is stored.
  static WaveSavedInfo LastWaveSavedInfo();
  // Until this has been called, two reads of the last wave can differ if a balance changed between
  // them, because the fallback uses the balances of the moment.
  static void SetLastWaveSavedInfo(const WaveSavedInfo& value);
  // These four are cached by the storages of shell/cards/: change them there.
  static std::vector<CardSavedInfo> CardsSavedInfos();
  static void SetCardsSavedInfos(const std::vector<CardSavedInfo>& value);
  static game::UpgradeCardsSavedInfo UpgradeCardsSavedInfo();
  static void SetUpgradeCardsSavedInfo(const game::UpgradeCardsSavedInfo& value);
  // Keyed by tower type, so a tower has one entry at most. The vectors around it give no such
  // guarantee by their type.
  static OrderedMap<TowerUnitType, TowerCardSavedInfo> TowersInfo();
  static void SetTowersInfo(const OrderedMap<TowerUnitType, TowerCardSavedInfo>& value);
  static std::vector<TowerSavedAbilityInfo> TowerSkills();
  static void SetTowerSkills(const std::vector<TowerSavedAbilityInfo>& value);

  static CharacterType CurrentFillingCharacterType();
  static void SetCurrentFillingCharacterType(CharacterType value);
  static SavedCharacterParametersInfo GetCharacterUpgradeInfo(CharacterType type);
  // The record does not travel with its character type as an argument of its own kind, so pass the
  // same type that was used for the read, or another character's record is replaced.
  static void SetCharacterUpgradeInfo(CharacterType type, const SavedCharacterParametersInfo& info);
  static void ClearCharacterUpgradeInfo(CharacterType type);

  static TaskSavedInfos GetTaskSavedInfos(TaskGroupType group);
  static void SetTaskSavedInfos(TaskGroupType group, const TaskSavedInfos& infos);

  /// The first call stores the present time, which starts that package's wait.
  static DateTime GetFreePackageLastOpenTime(PackageType package);
  // The time comes first here, while the limited advert setters below take the package first.
  static void SetFreePackageLastOpenTime(DateTime time, PackageType package);
  // The count and the time of limited adverts are separate values with separate setters, so code
  // that starts a new period has to set both.
  static int GetLimitedAdsOpensCountForPackage(PackageType package);
  static void SetLimitedAdsOpensCountForPackage(PackageType package, int count);
  static DateTime GetLimitedAdsDateTime(PackageType package);
  static void SetLimitedAdsDateTime(PackageType package, DateTime time);
};

}  // namespace game
