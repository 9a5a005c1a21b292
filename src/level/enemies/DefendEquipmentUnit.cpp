/*
 * Swaps a piece of carried equipment between three collider states: hit colliders on while it is
 * carried, lying colliders on once it is dead, and both off while it sinks. Connect must be given
 * the carrier first, because the movement queries are answered from it and give zero or false
 * without one.
 */
#include "level/enemies/DefendEquipmentUnit.h"

#include "engine/physics/Collider.h"
#include "level/enemies/Enemy.h"

namespace game {

STEELHOLD_REGISTER(DefendEquipmentUnit)

void DefendEquipmentUnit::Validate(Validator& validator) const {
  BaseUnit::Validate(validator);
  validator.Require(rigidbody && !aliveColliders.empty(), "equipment needs a body and aliveColliders");
  validator.Require(!healthSettings.canRespawn && !healthSettings.isNeedDestroy,
                    "equipment is restored by its carrier, and must have canRespawn and isNeedDestroy off");
}

void DefendEquipmentUnit::Connect(Enemy& enemy) {
  enemyWithShield = enemy;
  CheckColliders(false);
}

void DefendEquipmentUnit::CheckColliders(bool isDeath) { EnableColliders(!isDeath, isDeath); }

void DefendEquipmentUnit::EnableColliders(bool areAliveOn, bool areDeathOn) {
  for (const auto& part : aliveColliders) part->SetEnabled(areAliveOn);
  for (const auto& part : deathColliders) part->SetEnabled(areDeathOn);
}

void DefendEquipmentUnit::Kill() {
  BaseUnit::Kill();
  CheckColliders(true);
  hideShieldTween = MoveTo(Object(), Axis::Y, Y_OFFSET_FOR_HIDDEN, HIDE_DURATION)
                        .SetRelative()
                        .SetDelay(HIDE_DELAY)
                        .OnStart(this, [this] {
                          // Runs when the delay ends, not at death: for HIDE_DELAY seconds the
                          // piece can still fall and lie on its deathColliders. After that the
                          // body goes kinematic, so that physics does not fight the tween.
                          rigidbody->SetKinematic(true);
                          EnableColliders(false, false);
                        });
}

void DefendEquipmentUnit::Respawn(bool isInstance) {
  // Stops a sinking that is pending or under way, which would otherwise switch the colliders off
  // again on restored equipment.
  hideShieldTween.Kill();
  BaseUnit::Respawn(isInstance);
  CheckColliders(false);
}

float DefendEquipmentUnit::SpeedCoefficient() const {
  return enemyWithShield ? enemyWithShield->SpeedCoefficient() : 0;
}

float DefendEquipmentUnit::Speed() const { return enemyWithShield ? enemyWithShield->Speed() : 0; }

bool DefendEquipmentUnit::IsMoving() const { return enemyWithShield && enemyWithShield->IsMoving(); }

Vec3 DefendEquipmentUnit::MoveDirection() const {
  return enemyWithShield ? enemyWithShield->MoveDirection() : ZERO;
}

}  // namespace game
