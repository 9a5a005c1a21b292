#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

/// What a projectile or a blast can damage. A blast calls `BulletCollided` and then `Explode`.
class IAffectedByBullet {
 public:
  virtual ~IAffectedByBullet() = default;

  /// `owner` is null when nobody fired, or when the shooter no longer exists.
  virtual void BulletCollided(BaseUnit* owner, float damage, bool isCritical) = 0;
  virtual void Explode(float explosionForce, Vec3 explosivePosition, float explosiveRadius) = 0;
};

}  // namespace game
