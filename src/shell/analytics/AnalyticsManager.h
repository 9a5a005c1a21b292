#pragma once

#include "shell/analytics/AnalyticKeys.h"
#include "shell/data/GameTypes.h"

namespace game {

struct LevelSavedInfo;

/// What the report on a level needs to know of it.
struct RunningLevelInfo {
  const LevelSavedInfo& state;
  /// The kind of each tower place, in place order.
  std::vector<TowerUnitType> towers;
  float towersDamage = 0;
  float squadDamage = 0;
};

/// What the game reports of levels, currencies and cards. Names of kinds are sent in snake case, and an
/// amount of 0 is never sent.
class AnalyticsManager {
 public:
  static void TrackLevelStarted(std::string_view levelKey, const RunningLevelInfo& level);
  /// Call it after the level has been counted as completed.
  static void TrackLevelCompleted(float levelTime, std::string_view levelKey, const RunningLevelInfo& level);
  static void TrackLevelFailed(std::string_view levelKey, const RunningLevelInfo& level);
  /// The report that goes with those three. Building it changes nothing.
  static std::string GetCurrentSquadInfoInJson(const RunningLevelInfo& level);

  /// Without a `category`, the resource is its own.
  static void TrackResourceMovement(std::string_view resourceType, bool isIncome, int amount, int amountTotal,
                                    std::string_view placeName, std::string_view category = "");
  static void TrackCurrency(CurrencyType type, int amount, int total, bool isIncome, std::string_view place);
  /// With the stored amount as the total.
  static void TrackCurrency(CurrencyType type, int amount, bool isIncome, std::string_view place);

  // Their totals are what the storages hold at the moment of the call.
  static void TrackUnitCards(CharacterType kind, int amount, bool isIncome, std::string_view place);
  static void TrackUpgradeCards(CharacterType kind, int amount, bool isIncome, std::string_view place);
  static void TrackTowerUnitsCards(TowerUnitType kind, int amount, bool isIncome, std::string_view place);
  static void TrackTowerSkillCards(std::string_view skillKey, int amount, bool isIncome,
                                   std::string_view place);
};

}  // namespace game
