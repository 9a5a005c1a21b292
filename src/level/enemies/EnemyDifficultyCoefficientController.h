#pragma once

#include "level/data/LevelConfig.h"

namespace game {

/// How much stronger or weaker than their templates the enemies of the running level are: the product of the
/// level's own coefficient and those for the player's progress, the rewarded Steel chests opened and the
/// recent wins and losses. From its first use on it listens for chests and level ends by itself.
class EnemyDifficultyCoefficientController {
 public:
  /// All 1 until a level has been set up.
  static EnemyStatsCoefficient GetEnemyStatsCoefficient(bool isBoss);
  static void SetupCoefficients(const std::optional<LevelRemoteInfo>& levelRemoteInfo);
  /// Without `isWithStartValues` the chest and streak coefficients compound on those in force.
  static void RecalculateCoefficients(bool isWithStartValues);
};

}  // namespace game
