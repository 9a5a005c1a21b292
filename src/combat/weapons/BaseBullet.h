#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A projectile that carries its damage with it.
class IDamagable {
 public:
  virtual ~IDamagable() = default;

  virtual float Damage() const = 0;
  virtual bool IsCritical() const = 0;
};

/// Base of everything that a weapon sends flying. Projectiles come from the pool and reset themselves when
/// they are initialised for a flight. One can outlive its shooter, and then has no owner.
class BaseBullet : public Component {
 public:
  /// Metres a second as it leaves the weapon. Shooters that aim ahead read it from the template.
  virtual float BulletForwardSpeed() const = 0;
};

}  // namespace game
