/*
 * Holds a carried weapon in its noted pose, plays its muzzle flash and throws it away on a drop.
 * One flash is taken from the pool, parented to the gun and replayed shot after shot until it is
 * given back. Body and collider are touched only while usePhysicsGun is on.
 */
#include "combat/units/Gun.h"

#include "combat/effects/EffectGenerateInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(Gun)

void Gun::WhenLoaded() {
  if (!rigidbody) rigidbody = GetComponent<RigidBody>();
  if (!collider) collider = GetComponent<Collider>();
  startPosition = Object().LocalPosition();
  startEulerAngles = Object().LocalEuler();
  startScale = Object().LocalScale();
}

void Gun::Validate(Validator& validator) const {
  validator.Require(!usePhysicsGun || (rigidbody && collider),
                    "a gun needs a body and a collider, unless usePhysicsGun is off");
}

void Gun::Initialize() {
  SetPhysicsEnabled(false);
  if (isResetLocalTransform) {
    Object().SetLocalPosition(startPosition);
    Object().SetLocalEuler(startEulerAngles);
  }
  // A zero scale counts as not noted, since applying it would make the gun vanish.
  if (startScale != ZERO) Object().SetLocalScale(startScale);
}

void Gun::SetPhysicsEnabled(bool isOn) {
  if (!usePhysicsGun) return;
  rigidbody->SetKinematic(!isOn);
  rigidbody->SetUsesGravity(isOn);
  collider->SetEnabled(isOn);
}

void Gun::DropWeapon() {
  if (usePhysicsGun) {
    // Must precede the forces, because a kinematic body ignores them.
    SetPhysicsEnabled(true);
    // A scatterAngle of 60 gives a turn between -30 and 30 degrees.
    const float angle = Random().Range(-scatterAngle / 2, scatterAngle / 2);
    const Vec3 forward = Extensions::RotatePointByYAxis(Object().Forward(), Radians(angle));
    rigidbody->AddForce(UP * dropUpForce - forward * dropForce);
    rigidbody->AddTorque(torgue);
  }
  // Outside the condition, so a gun without physics gives back its flash too.
  DeactivateObject();
}

void Gun::SpawnShotEffect() {
  ActivateObject();
  if (createdShotEffect) createdShotEffect->PlayEffectWithoutDestroy();
}

void Gun::ActivateObject() {
  if (createdShotEffect || !shotEffectPrefab) return;
  createdShotEffect = Pool::Take(*shotEffectPrefab, {Object().Position(), NO_ROTATION});
  createdShotEffect->Clear();
  MoveFireEffect(*createdShotEffect);
}

void Gun::DeactivateObject() {
  // The link is emptied before the return, so a second call finds nothing to give back.
  if (EffectHandler* flash = std::exchange(createdShotEffect, {}).Get()) Pool::Return(*flash);
}

void Gun::TryStopEffect() {
  if (createdShotEffect && createdShotEffect->IsPlaying()) createdShotEffect->StopEffect();
}

void Gun::MoveFireEffect(EffectHandler& effectHandler) {
  SceneObject& effect = effectHandler.Object();
  effect.SetParent(&Object(), Keep::LocalPose);
  effect.SetLocalPosition(effectOffset);
  effect.SetLocalEuler(eulerAngles);
  effect.SnapDrawnPose();
}

void Gun::PlayFireEffect(const EffectGenerateInfo& effectGenerateInfo) {
  if (EffectHandler* effect = effectGenerateInfo.CreateAndPlayEffect()) MoveFireEffect(*effect);
}

void Gun::ChangeShotEffect(Ref<EffectHandler> shotEffect) {
  // The old flash has to go first: while one is held, ActivateObject returns early and the new
  // prefab would not be used.
  DeactivateObject();
  shotEffectPrefab = shotEffect;
}

}  // namespace game
