/*
 * Combines enemy coefficients and checks the ranges of the level's remote settings. The checks
 * refuse values below 0, while 0 itself passes.
 */
#include "level/data/LevelConfig.h"

#include "shell/data/Checks.h"

namespace game {

EnemyStatsCoefficient& EnemyStatsCoefficient::operator*=(const EnemyStatsCoefficient& other) {
  healthCoefficient *= other.healthCoefficient;
  damageCoefficient *= other.damageCoefficient;
  speedCoefficient *= other.speedCoefficient;
  return *this;
}

void EnemyStatsCoefficient::Validate(Validator& validator) const {
  for (const float coefficient : {healthCoefficient, damageCoefficient, speedCoefficient})
    RequireAtLeast(validator, 0, coefficient, "a coefficient");
}

void LevelRemoteInfo::Validate(Validator& validator) const {
  // An empty list passes, as it means that nothing is overridden.
  for (const float price : overridenPricesCoefficients)
    RequireAtLeast(validator, 0, price, "a price coefficient");
  RequireAtLeast(validator, 0, collectedMoneyCoefficient, "the Money coefficient");
  RequireAtLeast(validator, 0, collectedGoldCoefficient, "the Gold coefficient");
}

void AutoRushModeInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, rushModeDuration, "the duration");
}

}  // namespace game
