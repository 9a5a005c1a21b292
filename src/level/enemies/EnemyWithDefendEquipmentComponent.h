#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "level/enemies/EnemyComponent.h"

namespace game {

class DefendEquipmentUnit;

/// Makes its enemy a shield carrier. While the shield lives, the enemy moves at another speed, passes through
/// other bodies, and neither fires nor takes damage. The shield flies off when it is shot down or reaches the
/// main base, and is taken back with the dead body.
class EnemyWithDefendEquipmentComponent : public EnemyComponent {
 public:
  void Initialize(Enemy& enemy) override;
  void ModelStartHiding() override;
  void Respawn() override;
  void OnParachuteLand() override;
  void Activate(BaseUnit& characterToAttack) override;
  void Kill() override;

  DefendEquipmentUnit& DefendEquipment() const { return *defendEquipment; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  virtual void DefendEquipment_OnKill();

 private:
  void SetCovered(bool isCovered);
  void Launch();
  void TakeBack();

  Ref<DefendEquipmentUnit> defendEquipment;
  /// Takes the place of the enemy's `speedCoefficient`.
  float speedCoefficientWithShield = 0.01f;
  float launchShieldForce = 100;
  Vec3 launchDirection = FORWARD;
  bool shouldAddRandomTorque = false;
  float torqueMagnitude = 0;
  MinMaxVector3 torqueDirection;

  Vec3 startEnemyShieldLocalPosition = ZERO;
  Quat startEnemyShieldLocalRotation = NO_ROTATION;
  Ref<SceneObject> equipmentParent;

  STEELHOLD_FIELDS(EnemyWithDefendEquipmentComponent, EnemyComponent, defendEquipment,
                   speedCoefficientWithShield, launchShieldForce, launchDirection, shouldAddRandomTorque,
                   torqueMagnitude, torqueDirection)
};

/// The equipment is a glider, which opens when the parachute is shed and carries the enemy above its path.
class EnemyWithHangGliderComponent : public EnemyWithDefendEquipmentComponent {
 public:
  /// When the enemy has come down from a glider that is lost.
  Event<EnemyWithHangGliderComponent&> OnLand;

  void Initialize(Enemy& enemy) override;
  void ModelStartHiding() override;
  void Respawn() override;
  void OnParachuteLand() override;

 protected:
  void WhenCreated() override;
  void DefendEquipment_OnKill() override;

 private:
  void FoldGlider();

  AnimationInfo showDefendEquipmentAnimationInfo;
  AnimationInfo moveEnemyToLandAnimationInfo;
  /// Metres above the path.
  float yFlyOffset = 0;
  float yWalkingOffset = 0;

  Vec3 equipmentScale = ONE;

  STEELHOLD_FIELDS(EnemyWithHangGliderComponent, EnemyWithDefendEquipmentComponent,
                   showDefendEquipmentAnimationInfo, moveEnemyToLandAnimationInfo, yFlyOffset, yWalkingOffset)
};

}  // namespace game
