/*
 * Chooses an aim point for a shot at a unit. A unit that cannot move or stands still is aimed at
 * in its centre. For a moving one the settings select either the meeting point computed from both
 * speeds or a simple forward offset that grows with the unit's speed coefficient.
 */
#include "combat/targeting/PredictPositionCalculator.h"

#include "combat/interfaces/IMovableUnit.h"
#include "combat/units/BaseUnit.h"
#include "foundation/math/Flat.h"

namespace game {

void FireTowardsSettings::Validate(Validator& validator) const {
  // It is a divisor in the simple lead.
  validator.Require(enemySpeedCoefficient > 0, "enemySpeedCoefficient must be above 0");
}

Vec3 PredictPositionCalculator::GetPredictedUnitPosition(Vec3 bulletPosition, const BaseUnit& unit,
                                                         const FireTowardsInfo& fireTowardsInfo,
                                                         const FireTowardsSettings& fireTowardsSettings) {
  const auto* walker = unit.As<IMovableUnit>();
  if (!walker || !walker->IsMoving()) return unit.GetCenterUnitPosition();
  if (fireTowardsSettings.isPredictedCalculation) {
    return GetPredictedUnitPosition(bulletPosition, unit.GetCenterUnitPosition(), walker->MoveDirection(),
                                    walker->Speed(), fireTowardsInfo);
  }
  // With the default settings, a coefficient of 0.05 gives a pace of 2 and so a lead of 0.7.
  const float pace = walker->SpeedCoefficient() / fireTowardsSettings.enemySpeedCoefficient;
  return unit.GetCenterUnitPosition(FORWARD * (pace * fireTowardsSettings.zOffsetForCoefficient));
}

Vec3 PredictPositionCalculator::GetPredictedUnitPosition(Vec3 bulletPosition, Vec3 unitPosition,
                                                         Vec3 unitMoveDirection, float unitSpeed,
                                                         const FireTowardsInfo& fireTowardsInfo) {
  const Vec3 toUnit = Flat(unitPosition - bulletPosition);
  const Vec3 velocity = Flat(unitMoveDirection) * unitSpeed;
  const Vec3 lineOfSight = Normalized(toUnit);

  // The shot matches the unit's speed across the line of sight, and closes in with what it has left.
  const float fleeingSpeed = Dot(velocity, lineOfSight);
  const float acrossSqr = SqrLength(velocity - lineOfSight * fleeingSpeed);
  // A shot at speed 10 against a unit crossing at 6 keeps sqrt(100 - 36) = 8 for closing in. Over
  // 16 metres that takes 2 seconds, so the aim lies 12 metres ahead of the unit.
  const float closingSpeed = std::sqrt(fireTowardsInfo.bulletForceSqr - acrossSqr) - fleeingSpeed;
  const Vec3 meeting = unitPosition + velocity * (Length(toUnit) / closingSpeed);
  // A unit crossing faster than the shot makes the root NaN, which ends here as its present
  // position.
  return IsFinite(meeting) ? meeting : unitPosition;
}

}  // namespace game
