/*
 * Holds only constants: the texts that SaveManager passes on to read and write saved progress.
 * Most are whole keys; those near the end are parts that are joined with a name at run time, and
 * the last two are older keys that are read only to move their balance. What matters to a save is
 * the text and not the constant's name, and the two differ in several places.
 */
#pragma once

#include <string_view>

namespace game {

/// The names under which `SaveManager` keeps progress. Players' saves hold them, so none may change.
class PrefsKeys {
 public:
  static constexpr std::string_view SAVED_LEVEL_INDEX = "SavedLevelIndex";
  static constexpr std::string_view SAVED_LEVEL_FINISH_RANGE = "SavedLevelFinishRange";
  static constexpr std::string_view LEVEL_TO_INCREASE_DIFFICULTY = "LevelToIncreaseDifficulty";
  static constexpr std::string_view LEVEL_START_MONEY = "LevelStartMoney";
  // The text says "Gold" in the singular, unlike the constant. Making them agree would cut players
  // off from their saved value.
  static constexpr std::string_view LEVEL_COLLECTED_GOLDS = "LevelCollectedGold";
  static constexpr std::string_view LEVEL_START_SILVER = "LevelStartSilver";
  static constexpr std::string_view LEVEL_COLLECTED_GOLDS_BY_ADS = "LevelCollectedGoldByAds";
  static constexpr std::string_view UPGRADE_SEQUENCE_START_INDEX = "UpgradeSequenceStartIndex";
  static constexpr std::string_view UPGRADED_BARRACK_BALANCE = "UpgradedBarrackBalance";
  // SaveManager reads a missing value as 0 but a damaged one as -1, so the two cases must stay
  // distinguishable.
  static constexpr std::string_view META_TUTORIAL_STATE_INDEX = "MetaTutorialStateIndex";
  static constexpr std::string_view RANK_POINTS = "RankPoints";
  // Counts from 1: a stored 0 is refused when read.
  static constexpr std::string_view RANK_LEVEL = "RankLevel";
  static constexpr std::string_view LAST_OPENING_PLACE_RANK = "LastOpeningPlaceRank";
  static constexpr std::string_view TOTAL_PLAYER_UNITS_DAMAGE = "TotalPlayerUnitsDamage";
  // The text is just "LevelTime", and the value is read as a float.
  static constexpr std::string_view CURRENT_LEVEL_TIME_KEY = "LevelTime";
  static constexpr std::string_view FILLING_CHARACTER_PERCENTS = "FillingCharacterPercents";
  static constexpr std::string_view IS_STARTER_PACK_SHOWN = "IsStarterPackShown";
  static constexpr std::string_view WAS_RATE_US_SHOWN = "WasRateUsShown";
  static constexpr std::string_view IS_TUTORIAL_COMPLETED = "IsTutorialCompleted";
  // Reads as true when missing, unlike the other flags here.
  static constexpr std::string_view IS_LAND_FROM_HELICOPTER = "IsLandFromHelicopter";
  static constexpr std::string_view WAS_PACKAGE_BOOST_CLAIMED = "WasPackageBoostClaimed";
  static constexpr std::string_view SPAWNED_CHARACTERS = "SpawnedCharacters";
  static constexpr std::string_view SPAWNED_TECHNIQUE = "SpawnedTechnique";
  static constexpr std::string_view SPECIAL_PACK_DATE_TIMER_START = "SpecialPackDateTimerStart";
  static constexpr std::string_view SQUAD_WINDOW_MONEY_BUTTON_TIMER_START =
      "SquadWindowMoneyButtonTimerStart";
  // The text, "LastOffers", shares nothing with the constant's name, so search for both when
  // tracing this value.
  static constexpr std::string_view SAVE_OFFERS_KEY = "LastOffers";
  // Spelt "Defence" in the text and DEFEND in the constant; the text has to stay.
  static constexpr std::string_view DEFEND_UNITS_DAMAGE_INFO = "DefenceUnitsDamageInfo";
  static constexpr std::string_view SAVED_LEVEL_INFO = "SavedLevelInfo";
  static constexpr std::string_view UNLOCKED_VEHICLE_UNITS = "UnlockedVehicleUnits";
  static constexpr std::string_view UNLOCKED_BY_PRICE_PLACE_INDICES = "UnlockedByPricePlaceIndices";
  // Read whole or not at all, while the other saved lists lose only their bad entries.
  static constexpr std::string_view CURRENT_RANDOM_LEVEL_PATH_LIST = "CurrentRandomLevelPathList";
  static constexpr std::string_view WATCHED_TOWER_UNITS = "WatchedTowerUnits";
  static constexpr std::string_view UPGRADE_CARDS_POP_UP_CURRENCY_LAST_TIME_KEY =
      "upgrade_cards_pop_up_currency_last_time";
  static constexpr std::string_view UPGRADE_CARDS_POP_UP_CARDS_LAST_TIME_KEY =
      "upgrade_cards_pop_up_cards_last_time";
  static constexpr std::string_view LAST_WAVE_SAVE_INFO = "LastWaveSaveInfo";
  static constexpr std::string_view CARDS_SAVED_INFOS = "CardsSavedInfos";
  static constexpr std::string_view UPGRADE_CARDS_SAVED_INFO = "UpgradeCardsSavedInfo";
  static constexpr std::string_view TOWERS_SAVED_INFO = "TowersSavedInfo";
  static constexpr std::string_view TOWERS_SKILLS_SAVED_INFO = "TowersSkillsSavedInfo";
  // Holds the number of a CharacterType, so the numbering of that enum is part of the save format.
  static constexpr std::string_view CURRENT_CHARACTER_TYPE_TO_FILLING = "CurrentCharacterTypeToFilling";
  static constexpr std::string_view LEVEL_START_PATRON = "LevelStartPatron";

  // These are completed by the name of a currency, a unit kind, a package or a task group.
  static constexpr std::string_view CURRENCY_COUNT_POSTFIX = "CurrencyCount";
  // Goes in front of the name, where CURRENCY_COUNT_POSTFIX goes behind it. No separator is added
  // in either case.
  static constexpr std::string_view UNIT_UPGRADE_LEVEL = "UnitUpgradeLevel";
  static constexpr std::string_view LIMITED_ADS_PACKAGE_OPENS_COUNT_PREFIX = "LimitedAdsPackageOpensCount";
  static constexpr std::string_view FREE_PACKAGE_LAST_OPEN_TIME_PREFIX = "FreePackageLastOpenTime";
  static constexpr std::string_view LIMITED_ADS_DATE_TIME_PREFIX = "LimitedAdsDateTime";
  // The {0} is replaced by the name of the task group, so renaming a group in code would lose its
  // saved tasks.
  static constexpr std::string_view SAVED_TASKS_INFO_PATTERN = "SavedTasksInfo{0}";
  static constexpr std::string_view TASK_TIMER_COUNTDOWN_PATTERN = "TaskTimerCountDown{0}";

  // Where early builds kept two of the currencies.
  static constexpr std::string_view MONEY_COUNT_KEY = "Money";
  // Read by GetCurrency only while the newer key is missing, and deleted once the balance has
  // moved.
  static constexpr std::string_view STEEL_COUNT_KEY = "Steel";
};

}  // namespace game
