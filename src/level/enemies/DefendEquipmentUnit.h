#pragma once

#include "combat/interfaces/IMovableUnit.h"
#include "combat/units/BaseUnit.h"

namespace game {

class Enemy;

/// A shield or a glider: it has health of its own, and takes the shots that are meant for its carrier. Dead,
/// it lies for a moment and sinks. The carrier's `EnemyWithDefendEquipmentComponent` throws it off and takes
/// it back. It reports its carrier's movement as its own, so that shooters can aim ahead of it.
class DefendEquipmentUnit : public BaseUnit, public IMovableUnit {
 public:
  /// Metres from where it has come to lie.
  static constexpr float Y_OFFSET_FOR_HIDDEN = -2;
  static constexpr float HIDE_DURATION = 2;
  static constexpr float HIDE_DELAY = 2;

  void Connect(Enemy& enemy);
  /// Switches between the colliders that take hits and those that it lies on.
  void CheckColliders(bool isDeath);
  void Kill() override;
  void Respawn(bool isInstance) override;

  float SpeedCoefficient() const override;
  float Speed() const override;
  bool IsMoving() const override;
  Vec3 MoveDirection() const override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void EnableColliders(bool areAliveOn, bool areDeathOn);

  std::vector<Ref<engine::Collider>> aliveColliders;
  std::vector<Ref<engine::Collider>> deathColliders;

  Ref<Enemy> enemyWithShield;
  Tween hideShieldTween;

  STEELHOLD_FIELDS(DefendEquipmentUnit, BaseUnit, aliveColliders, deathColliders)
};

}  // namespace game
