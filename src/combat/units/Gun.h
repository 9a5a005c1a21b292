#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

class EffectHandler;
struct EffectGenerateInfo;

/// The weapon that a character is seen to carry. It shows the muzzle flash and tumbles to the ground when
/// its bearer dies. What it fires is the business of the character's bullet controller.
class Gun : public Component {
 public:
  /// Puts it back in its holder's hand.
  void Initialize();
  void SetPhysicsEnabled(bool isOn);
  void DropWeapon();
  Vec3 StartScale() const { return startScale; }

  void SpawnShotEffect();
  /// Takes the flash from the pool ahead of the first shot, and gives it back.
  void ActivateObject();
  void DeactivateObject();
  void TryStopEffect();
  /// Puts an effect on the muzzle.
  void MoveFireEffect(EffectHandler& effectHandler);
  void PlayFireEffect(const EffectGenerateInfo& effectGenerateInfo);
  void ChangeShotEffect(Ref<EffectHandler> shotEffect);
  Ref<EffectHandler> ShotEffectPrefab() const { return shotEffectPrefab; }
  void SetShotEffectPrefab(Ref<EffectHandler> prefab) { shotEffectPrefab = prefab; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  bool usePhysicsGun = true;
  Ref<RigidBody> rigidbody;
  Ref<Collider> collider;
  float dropForce = 0;
  float dropUpForce = 0;
  Vec3 torgue = ZERO;
  /// The fan, in degrees, within which it is thrown backwards.
  float scatterAngle = 0;
  bool isResetLocalTransform = true;
  Ref<EffectHandler> shotEffectPrefab;
  /// The pose of the flash on the gun.
  Vec3 effectOffset = ZERO;
  Vec3 eulerAngles = ZERO;
  /// The pose in the hand, noted when the template is loaded.
  Vec3 startPosition = ZERO;
  Vec3 startEulerAngles = ZERO;
  Vec3 startScale = ZERO;

  SpawnRef<EffectHandler> createdShotEffect;

  STEELHOLD_FIELDS(Gun, Component, usePhysicsGun, rigidbody, collider, dropForce, dropUpForce, torgue,
                   scatterAngle, isResetLocalTransform, shotEffectPrefab, effectOffset, eulerAngles,
                   startPosition, startEulerAngles, startScale)
};

}  // namespace game
