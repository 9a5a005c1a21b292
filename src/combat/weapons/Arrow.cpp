/*
 * Moves an arrow along a list of points worked out at the shot, not by force. The shooter calls
 * Initialize and then Fire, which samples the arc and adds one point beyond the aim.
 * EachPhysicsStep moves the body towards the next point while EachFrame turns it that way. A
 * contact or the last point ends the flight, and the arrow goes back to the pool at once or by way
 * of StartHide.
 */
#include "combat/weapons/Arrow.h"

#include "combat/effects/EffectHandler.h"
#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Arc.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr int ARC_POINTS = 15;
/// Bounds how far past its target a steeply falling arrow goes.
constexpr float MIN_DESCENT_COSINE = 0.25f;
constexpr float SUNK_HEIGHT = -1;

}  // namespace

STEELHOLD_REGISTER(Arrow)

void Arrow::WhenLoaded() {
  if (!mainRigidbody) mainRigidbody = GetComponent<RigidBody>();
  if (!mainCollider) mainCollider = GetComponent<Collider>();
}

void Arrow::Validate(Validator& validator) const {
  validator.Require(mainRigidbody && mainCollider, "an arrow needs a body and a collider");
  validator.Require(speed > 0, "an arrow needs a speed");
}

// Undoes what StartHide leaves behind. The tweens must be stopped, or one from the last flight
// could sink the reused arrow and return it to the pool in mid-air.
void Arrow::Initialize(bool critical) {
  isCritical = critical;
  hideDelayTween.Kill();
  hideModelTween.Kill();
  mainCollider->SetEnabled(true);
  if (trailEffect) trailEffect->Clear();
  nextPointIndex = 0;
  canCollide = true;
  mainRigidbody->SetKinematic(false);
}

void Arrow::Fire(const BaseUnit& targetUnit, float damage, float controlPointYOffset,
                 BaseCharacter& shooter) {
  owner = shooter;
  hitDamage = damage;
  canFly = true;
  if (trailEffect) trailEffect->PlayEffectWithoutDestroy();

  const Vec3 start = Object().Position(), aim = shooter.GetCenterPositionForUnit(targetUnit);
  // At a distance of 10 and an offset of 0.3 both control points lie 3 above the middle. The curve
  // itself rises to three quarters of that, 2.25 on a level shot.
  const Vec3 apex = Lerp(start, aim, 0.5f) + UP * (Distance(start, aim) * controlPointYOffset);
  controlPoints = SampleArc({start, apex, apex, aim}, ARC_POINTS);

  const Vec3 feet = targetUnit.Object().Position();
  const Vec3 descent = Normalized(aim - controlPoints[ARC_POINTS - 2]);
  const float cosine = std::cos(Radians(Angle(descent, feet - shooter.Object().Position())));
  // With the aim 1 above the feet, a descent at 60 degrees to the line from shooter to target has
  // a cosine of 0.5 and adds 2 metres. At 80 degrees the cosine of 0.17 is raised to 0.25, which
  // adds 4.
  controlPoints.push_back(aim + descent * (Distance(aim, feet) / std::max(cosine, MIN_DESCENT_COSINE)));
}

void Arrow::EachPhysicsStep() {
  if (!canFly) return;
  const Vec3 next = controlPoints[nextPointIndex];
  const Vec3 position = MoveTowards(Object().Position(), next, speed * Time::Delta());
  mainRigidbody->MovePosition(position);
  // The index goes up only once the point is near. When it passes the end, canFly is cleared
  // below, which keeps EachFrame from reading beyond the list.
  if (Distance(position, next) >= MOVE_POINT_ACCURACY || ++nextPointIndex < controlPoints.size()) return;

  canFly = false;
  if (shouldStayInGround) {
    StartHide();
  } else {
    Pool::Return(*this);
  }
}

void Arrow::EachFrame() {
  if (canFly) Object().LookAt(controlPoints[nextPointIndex]);
}

void Arrow::WhenContactBegan(const Contact& contact) {
  // The first contact uses up the arrow, so touching two colliders at once hurts one target.
  if (!std::exchange(canCollide, false)) return;
  canFly = false;
  EffectHandler::PlayFromPool(hitEffectPrefab, {contact.point, FromEuler(contact.normal)});
  auto* target = contact.Object().GetComponent<IAffectedByBullet>();
  if (!target) return StartHide();
  target->BulletCollided(owner.Get(), hitDamage, isCritical);
  Pool::Return(*this);
}

void Arrow::StartHide() {
  mainRigidbody->SetKinematic(true);
  mainCollider->SetEnabled(false);
  hideDelayTween = After(hideDelay, this, [this] {
                     hideModelTween = MoveTo(Object(), Axis::Y, SUNK_HEIGHT, fallTime);
                     hideModelTween.OnComplete(this, [this] { Pool::Return(*this); });
                   }).OnRealTime();
}

}  // namespace game
