/*
 * Carries a shot from the pool and back. Initialize resets it, Fire stores the shot's values, and
 * EachFrame gives the push and then watches range and heading. Kill or a solid contact turns
 * Flying into Spent, and DestroyBullet turns either into Returning; checks on this state keep a
 * flight from ending twice. A solid bullet answers to contacts, while one that flies through
 * answers to trigger entries and carries on. Damage goes straight to the target, or through a
 * Blast when the bullet explodes.
 */
#include "combat/weapons/Bullet.h"

#include "combat/camera/CameraController.h"
#include "combat/units/BaseUnit.h"
#include "combat/weapons/Blast.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {

STEELHOLD_REGISTER(Bullet)

void Bullet::WhenLoaded() {
  if (!rigidbody) rigidbody = GetComponent<RigidBody>();
  if (!mainCollider) mainCollider = GetComponent<Collider>();
}

void Bullet::Validate(Validator& validator) const {
  validator.Require(rigidbody && mainCollider, "a bullet needs a body and a collider");
  validator.Require(!shouldExplode || explosionRadius > 0, "a blast needs a radius");
}

void Bullet::Initialize(BaseUnit* newShooter, bool critical, bool needsHaptic) {
  shooter = newShooter;
  isCritical = critical;
  isNeedHaptic = needsHaptic;
  flightHitEffect = hitEffectPrefab;
  flight = Flight::Flying;
  isNeedAddForce = false;
  // The heading that HasLeftItsCourse compares with, so the bullet must already face its way when
  // it is initialised.
  startForwardDirection = Object().Forward();
  SetCanFlyThrough(false);
  mainCollider->SetEnabled(true);
  // Ignored pairs belong to the last flight and would let this one pass through the same
  // colliders. Some of those may be gone by now, hence the check.
  for (const auto& ignored : disableCollisionColliders) {
    if (ignored) mainCollider->SetIgnored(*ignored, false);
  }
  disableCollisionColliders.clear();
  if (trailEffect) trailEffect->Clear();
}

void Bullet::Fire(Vec3 direction, float damage, BaseUnit* character, float range) {
  SoundManager::PlayIfSet(audioClip);
  owner = character;
  bulletRange = range;
  hitDamage = damage;
  forceRotation = direction;
  isNeedAddForce = true;
  if (isNeedHaptic) HapticsManager::Haptic(HapticKind::Selection);
  if (trailEffect) trailEffect->PlayEffectWithoutDestroy();
}

void Bullet::SetOwner(BaseUnit* newOwner) { owner = newOwner; }

void Bullet::SetCanFlyThrough(bool fliesThrough) {
  canFlyThrough = fliesThrough;
  mainCollider->SetTrigger(fliesThrough);
}

void Bullet::AddObjectForIgnore(Collider& ignoredCollider) {
  mainCollider->SetIgnored(ignoredCollider);
  disableCollisionColliders.emplace_back(ignoredCollider);
}

void Bullet::EachFrame() {
  if (flight != Flight::Flying) return;
  // The flag is cleared as it is read, so the push happens once. DestroyBullet left the body
  // kinematic, and such a body does not respond to a push, so that is switched off first. A force
  // of 500 with a physics step of 0.02 gives a speed of 10.
  if (std::exchange(isNeedAddForce, false)) {
    rigidbody->SetKinematic(false);
    rigidbody->AddVelocity(forceRotation * BulletForwardSpeed());
  }
  if (HasLeftItsCourse()) Kill();
}

bool Bullet::HasLeftItsCourse() const {
  // A missing owner counts as out of range. A bullet fired with a null character therefore ends on
  // its first frame unless SetIsWithOwner(false) was called.
  if (isWithOwner && (!owner || Distance(owner->Position(), Object().Position()) > bulletRange)) return true;
  // A dot product of 0.9 allows a turn of about 26 degrees. It is the object's facing that is
  // compared, not its velocity.
  return shouldCheckForDeviation && shouldExplode &&
         Dot(Object().Forward(), startForwardDirection) < DOT_PRODUCT_TO_DESTROY;
}

void Bullet::Kill() {
  if (flight != Flight::Flying) return;
  flight = Flight::Spent;
  // One that does not explode ends here with no effect and no damage.
  if (shouldExplode) {
    Explode(Object().Position());
    EffectHandler::PlayFromPool(flightHitEffect, {Object().Position(), Object().LocalRotation()});
  }
  DestroyBullet(SecondsToReturn());
}

void Bullet::WhenContactBegan(const Contact& contact) {
  if (flight != Flight::Flying || canFlyThrough) return;
  // Set before any callback runs, so a Kill from an OnHit subscriber does nothing.
  flight = Flight::Spent;
  EffectHandler::PlayFromPool(flightHitEffect, {EffectPosition(contact.point), FromEuler(contact.normal)});
  if (shouldExplode) {
    Explode(contact.point);
  } else {
    auto* target = contact.Object().GetComponent<IAffectedByBullet>();
    if (target) target->BulletCollided(owner.Get(), hitDamage, isCritical);
    // Moved before the event, so that subscribers find the bullet at the point of impact.
    Object().SetPosition(contact.point);
    OnHit.Raise(*this, target, contact.collider);
  }
  // With a destroy delay of 0.5 and an explode delay of 1, an explosive bullet goes back after 1.5
  // seconds, half a second after its blast.
  DestroyBullet(SecondsToReturn());
}

void Bullet::WhenTriggerEntered(Collider& other) {
  if (flight != Flight::Flying || !canFlyThrough) return;
  auto* target = other.GetComponent<IAffectedByBullet>();
  if (target) {
    EffectHandler::PlayFromPool(flightHitEffect, {Object().Position(), Object().Rotation()});
    target->BulletCollided(owner.Get(), hitDamage, isCritical);
  }
  // From here on this collider is ignored, so it is hit once a flight. A target with several
  // colliders can be hit through each of them.
  AddObjectForIgnore(other);
  OnHit.Raise(*this, target, other);
}

void Bullet::Explode(Vec3 contactPoint) {
  if (explodeDelay <= 0) return ExplosionDamage(contactPoint);
  if (preExplodeEffect) Instantiate(*preExplodeEffect, {Object().Position(), NO_ROTATION});
  // The blast keeps the contact point from now, but reads the damage and the owner when it goes
  // off.
  After(explodeDelay, this, [this, contactPoint] { ExplosionDamage(contactPoint); });
}

void Bullet::ExplosionDamage(Vec3 contactPoint) {
  if (isNeedHaptic) HapticsManager::Haptic(HapticKind::LightImpact);
  const Blast blast{contactPoint, explosionRadius, explosionForce, explosionLayerMask};
  blast.Deal(hitDamage, damageCurve, owner.Get(), isCritical);
  explodeEffectGenerateInfo.CreateAndPlayEffect(EffectPosition(Object().Position()));
  if (shouldShakeCamera) CameraController::TryShake(shakeTime, shakeAmplitude);
}

Vec3 Bullet::EffectPosition(Vec3 position) const {
  return {position.x, isCustomExplodeEffectYPosition ? customExplodeEffectYPosition : position.y, position.z};
}

void Bullet::DestroyBullet(float delay) {
  // An OnHit subscriber may have called this already. The first call and its delay stand, and
  // later ones do nothing.
  if (std::exchange(flight, Flight::Returning) == Flight::Returning) return;
  rigidbody->SetKinematic(true);
  if (delay <= 0) return ReturnToPool();
  // While it waits, the spent bullet must not block or touch anything. Initialize switches the
  // collider on again.
  mainCollider->SetEnabled(false);
  After(delay, this, &Bullet::ReturnToPool);
}

void Bullet::ReturnToPool() {
  // Subscribers hear of it when the bullet is already back in the pool, so a new shot from there
  // may take this same one.
  Pool::Return(*this);
  OnDestroy.Raise(*this);
}

}  // namespace game
