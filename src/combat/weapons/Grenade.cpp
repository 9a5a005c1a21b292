/*
 * Flies a grenade along a sampled arc and sets it off at the end of the path. Throw stores what
 * the blast will need and starts the flight, whose completion calls the virtual Explode. Grenade
 * then raises the event, hits what is in its sphere, shows the blast and goes back to the pool.
 * The return comes last, because the steps before it still use the grenade's position and effects.
 */
#include "combat/weapons/Grenade.h"

#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Arc.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(BaseGrenade)
STEELHOLD_REGISTER(Grenade)

void BaseGrenade::WhenLoaded() {
  if (!rigidbody) rigidbody = GetComponent<RigidBody>();
}

void BaseGrenade::Validate(Validator& validator) const {
  validator.Require(rigidbody, "a grenade needs a body");
  validator.Require(isFlyByTime || flySpeed > 0, "a grenade that flies by speed needs a speed");
}

void BaseGrenade::WhenCreated() { rigidbody->SetMaxAngularVelocity(maxAngularVelocity); }

void BaseGrenade::Throw(BaseCharacter* unit, Vec3 landPoint, const Curve& curve, float yControlPointsOffset,
                        int bezierCurveResolution, float throwDamage, bool critical) {
  damage = throwDamage;
  isCritical = critical;
  owner = unit;
  // Lets go of the hand, which would otherwise carry the grenade along during its flight.
  Object().SetParent(nullptr);
  rigidbody->SetAngularVelocity(torqueRandomVector.RandomValue());
  trailEffect = trailEffectGenerateInfo.CreateAndPlayEffect();

  const Vec3 start = Object().Position();
  const Vec3 overGround = Flat(landPoint - start);
  const Vec3 inward = overGround / CONTROL_POINTS_OFFSET_SCALE;
  const Vec3 lift = UP * (Distance(start, landPoint) * yControlPointsOffset);
  // From (0, 0, 0) to (9, 0, 0) with an offset of 0.5, inward is 3 along x and lift is 4.5, so the
  // control points are (3, 4.5, 0) and (6, 4.5, 0).
  const auto arc =
      SampleArc({start, start + inward + lift, landPoint - inward + lift, landPoint}, bezierCurveResolution);
  // By speed, 12 metres over the ground at a flySpeed of 6 take 2 seconds, however high the arc
  // is.
  FollowPath(Object(), arc, isFlyByTime ? flyTime : Length(overGround) / flySpeed)
      .SetEase(curve)
      .OnComplete(this, &BaseGrenade::Explode);
  timerEffectHandler = timerEffect.CreateAndPlayEffectNonLooping(landPoint + UP * Y_OFFSET_FOR_GROUND_VFX);
}

EffectHandler* BaseGrenade::ShowLanding() {
  if (timerEffectHandler) timerEffectHandler->Destroy();
  if (trailEffect) trailEffect->Destroy();
  return explodeEffectGenerateInfo.CreateAndPlayEffect(Object().Position() + UP * Y_OFFSET_FOR_GROUND_VFX);
}

void Grenade::Explode() {
  BaseGrenade::Explode();
  const Vec3 centre = Object().Position();
  std::array<Collider*, MAX_TARGETS> buffer;
  for (Collider* hit : Physics::OverlapSphere(centre, explosionRadius, explosionLayerMask, buffer)) {
    auto* target = hit->GetComponent<IAffectedByBullet>();
    if (!target) continue;
    target->BulletCollided(owner.Get(), damage, isCritical);
    if (isNeedExplosivePush) target->Explode(explosionForce, centre, explosionRadius);
  }
  ShowLanding();
  Pool::Return(*this);
}

}  // namespace game
