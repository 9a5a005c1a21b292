/*
 * Steers a thrown weapon by setting its body's velocity from EachFrame, according to flyState.
 * Initialize and then Fire send it out; after flyTime, or on touching something solid that takes
 * no bullets, it switches to Return and heads for the catch trigger. OnFlyEnd closes the flight
 * when that trigger is touched on the way back, when it is near enough, or when the thrower is
 * gone.
 */
#include "combat/weapons/Boomerang.h"

#include "combat/effects/EffectHandler.h"
#include "combat/units/BaseCharacter.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

/// One that turns back while still inside the catch trigger never enters it, so nearness counts too.
constexpr float CATCH_DISTANCE = 0.6f;

}  // namespace

STEELHOLD_REGISTER(Boomerang)

void Boomerang::WhenLoaded() {
  if (!mainRigidbody) mainRigidbody = GetComponent<RigidBody>();
  if (!mainCollider) mainCollider = GetComponent<Collider>();
}

void Boomerang::Validate(Validator& validator) const {
  validator.Require(mainRigidbody && mainCollider && mainCollider->IsTrigger(),
                    "a boomerang needs a body and a trigger");
}

void Boomerang::Initialize(bool critical, Ref<Collider> catcher) {
  isCritical = critical;
  catchTrigger = catcher;
  // Hits are counted for each flight, so a reused boomerang must start with none.
  hitedUnits.clear();
  mainCollider->SetEnabled(true);
  if (trailEffect) trailEffect->Clear();
}

void Boomerang::Fire(const BaseUnit& targetUnit, float damage, BaseCharacter& thrower) {
  owner = thrower;
  hitDamage = damage;
  flyState = FlyState::FlyAway;
  flyTimer = 0;
  currentSpeed = startSpeed;
  if (trailEffect) trailEffect->PlayEffectWithoutDestroy();
  mainRigidbody->SetVelocity(Normalized(thrower.GetCenterPositionForUnit(targetUnit) - Object().Position()) *
                             startSpeed);
}

void Boomerang::EachFrame() {
  Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(rotateSpeed, UP));
  if (flyState == FlyState::FlyAway) {
    FlyAway();
  } else if (flyState == FlyState::Return) {
    FlyBack();
  }
}

void Boomerang::FlyAway() {
  // The check comes before the subtraction, so the speed can end one step below the minimum. With
  // a minimum of 2, an acceleration of 10 and frames of 0.02 seconds, 2.1 becomes 1.9 and stays
  // there.
  if (currentSpeed >= minMaxSpeed.minValue) currentSpeed -= acceleration * Time::Delta();
  mainRigidbody->SetVelocity(Normalized(mainRigidbody->Velocity()) * currentSpeed);
  flyTimer += Time::Delta();
  if (flyTimer >= flyTime) flyState = FlyState::Return;
}

void Boomerang::FlyBack() {
  if (currentSpeed <= minMaxSpeed.maxValue) currentSpeed += acceleration * Time::Delta();
  // With its thrower gone there is nobody to come back to.
  if (!owner) return OnFlyEnd();
  // Without a catcher it keeps the velocity it had on the way out, and the loss of its thrower is
  // what ends the flight.
  if (!catchTrigger) return;
  const Vec3 toCatcher = catchTrigger->Object().Position() - Object().Position();
  if (Length(toCatcher) < CATCH_DISTANCE) return OnFlyEnd();
  mainRigidbody->SetVelocity(Normalized(toCatcher) * currentSpeed);
}

void Boomerang::WhenTriggerEntered(Collider& other) {
  if (Extensions::IsInLayerMask(other.Object(), ignoreLayerMask)) return;
  // Touching the catcher on the way out does nothing, or the boomerang could be caught as it
  // leaves the hand.
  if (&other == catchTrigger.Get()) {
    if (flyState == FlyState::Return) OnFlyEnd();
    return;
  }

  EffectHandler::PlayFromPool(hitEffectPrefab, {Object().Position(), Object().Rotation()});
  // Colliders that share a body lead to the same object, and so to one hit count.
  const SceneObject& touched = other.Body() ? other.Body()->Object() : other.Object();
  if (auto* target = touched.GetComponent<IAffectedByBullet>()) {
    // With a limit of 2 the third touch is still counted and still shows the effect, but does no
    // damage.
    if (++hitedUnits[IdentityOf(*target)] <= maxHitsToUnit)
      target->BulletCollided(owner.Get(), hitDamage, isCritical);
  } else if (!other.IsTrigger()) {
    flyState = FlyState::Return;
  }
}

void Boomerang::OnFlyEnd() {
  // Cleared first so that later frames do not steer it. The event comes last, when the boomerang
  // is already in the pool.
  flyState = FlyState::None;
  Pool::Return(*this);
  OnFlownBack.Raise();
}

}  // namespace game
