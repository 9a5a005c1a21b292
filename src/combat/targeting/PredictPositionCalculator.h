#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

/// The speed of a shooter's projectile, in metres per second.
struct FireTowardsInfo {
  FireTowardsInfo() = default;
  explicit FireTowardsInfo(float bulletForce)
      : bulletForce(bulletForce), bulletForceSqr(bulletForce * bulletForce) {}

  float bulletForce = 0;
  float bulletForceSqr = 0;
};

/// How a shooter aims ahead of a moving target.
struct FireTowardsSettings {
  void Validate(Validator& validator) const;

  /// Works out the exact meeting point. Otherwise the aim leads by `zOffsetForCoefficient` metres for each
  /// `enemySpeedCoefficient` of the target's speed.
  bool isPredictedCalculation = false;
  float enemySpeedCoefficient = 0.025f;
  float zOffsetForCoefficient = 0.35f;

  STEELHOLD_RECORD(FireTowardsSettings, isPredictedCalculation, enemySpeedCoefficient, zOffsetForCoefficient)
};

/// Gives the point to aim at so that a projectile meets a moving unit. When the two cannot meet, that is
/// where the unit is now.
class PredictPositionCalculator {
 public:
  static Vec3 GetPredictedUnitPosition(Vec3 bulletPosition, const BaseUnit& unit,
                                       const FireTowardsInfo& fireTowardsInfo,
                                       const FireTowardsSettings& fireTowardsSettings);
  /// The meeting point in the ground plane, at the height of `unitPosition`.
  static Vec3 GetPredictedUnitPosition(Vec3 bulletPosition, Vec3 unitPosition, Vec3 unitMoveDirection,
                                       float unitSpeed, const FireTowardsInfo& fireTowardsInfo);
};

}  // namespace game
