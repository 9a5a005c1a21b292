#pragma once

// The records of the remote configuration that tune a level.

#include "foundation/Prelude.h"

namespace game {

struct EnemyStatsCoefficient {
  EnemyStatsCoefficient& operator*=(const EnemyStatsCoefficient& other);
  bool operator==(const EnemyStatsCoefficient&) const = default;
  void Validate(Validator& validator) const;

  float healthCoefficient = 1;
  float damageCoefficient = 1;
  float speedCoefficient = 1;

  STEELHOLD_RECORD(EnemyStatsCoefficient, healthCoefficient, damageCoefficient, speedCoefficient)
};

struct LevelRemoteInfo {
  void Validate(Validator& validator) const;

  std::string levelPath;
  /// Unless empty, replaces the price coefficients of every tower place.
  std::vector<float> overridenPricesCoefficients;
  float collectedMoneyCoefficient = 1;
  float collectedGoldCoefficient = 1;
  EnemyStatsCoefficient regularEnemyStatsCoefficient;
  EnemyStatsCoefficient bossEnemyStatsCoefficient;
  /// By the number of rewarded Steel chests opened.
  std::vector<EnemyStatsCoefficient> enemyStatsCoefficientsByWatchedChests;

  STEELHOLD_RECORD(LevelRemoteInfo, levelPath, overridenPricesCoefficients, collectedMoneyCoefficient,
                   collectedGoldCoefficient, regularEnemyStatsCoefficient, bossEnemyStatsCoefficient,
                   enemyStatsCoefficientsByWatchedChests)
};

/// A coefficient that is left out changes nothing.
struct DynamicCoefficient {
  EnemyStatsCoefficient enemyStatsCoefficient;
  EnemyStatsCoefficient bossStatsCoefficient;

  STEELHOLD_RECORD(DynamicCoefficient, enemyStatsCoefficient, bossStatsCoefficient)
};

/// How enemies weaken after losses and strengthen after wins.
struct DynamicCoefficients {
  std::vector<DynamicCoefficient> coefficientsByLevelFail;
  std::vector<DynamicCoefficient> coefficientsByLevelVictory;

  STEELHOLD_RECORD(DynamicCoefficients, coefficientsByLevelFail, coefficientsByLevelVictory)
};

struct AutoRushModeInfo {
  void Validate(Validator& validator) const;

  float rushModeDuration = 0;  // seconds
  /// The rush button is offered once this many enemies are alive; below 0, never.
  int showButtonEnemiesCount = -1;
  /// It is withdrawn once no more than this many are.
  int hideButtonEnemiesCount = 0;

  STEELHOLD_RECORD(AutoRushModeInfo, rushModeDuration, showButtonEnemiesCount, hideButtonEnemiesCount)
};

}  // namespace game
