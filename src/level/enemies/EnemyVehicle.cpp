/*
 * Drives the vehicle enemies: a shared base, cars and motorcycles with riders, a robot with extra
 * guns, and a tank with a pitching barrel. Each override calls its parent first and then adds its
 * own part, so the order of a life stays that of Enemy. The base switches tracks on at landing and
 * off at death, and swaps in the wreck collider between death and hiding. Machines pass death,
 * hiding and respawn on to their riders through the virtual Riders().
 */
#include "level/enemies/EnemyVehicle.h"

#include "battlefield/breaking/IBreakableByVehicle.h"
#include "combat/effects/EffectHandler.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Flat.h"

namespace game {

// ---- Every vehicle

STEELHOLD_REGISTER(EnemyVehicle)

void EnemyVehicle::WhenLoaded() {
  Enemy::WhenLoaded();
  // Trails that were assigned beforehand are kept; the search only fills an empty list.
  if (trails.empty()) trails = GetComponentsInChildren<Trail>(Search::All);
}

void EnemyVehicle::Initialize() {
  Enemy::Initialize();
  EnabledTrails(false);
  SetWreckSolid(false);
}

void EnemyVehicle::Respawn(bool isInstance) {
  Enemy::Respawn(isInstance);
  SetWreckSolid(false);
}

void EnemyVehicle::OnParachuteLand() {
  Enemy::OnParachuteLand();
  EnabledTrails(true);
}

void EnemyVehicle::EachPhysicsStep() {
  Enemy::EachPhysicsStep();
  // On a tank this reaches its own SetBodyRotation, which leaves the barrel alone outside a fight.
  if (isEnemyEnabled && isAlive && !IsInFight()) SetBodyRotation(-Object().Forward(), false);
}

void EnemyVehicle::WhenContactBegan(const Contact& contact) {
  // Contacts can arrive before Initialize has run, and those must break nothing.
  if (!isInitialized || !canBreakObjectsOnCollision) return;
  // The interface may sit above the collider that was touched, so the parents are searched too.
  if (auto* obstacle = contact.Object().GetComponentInParents<IBreakableByVehicle>())
    obstacle->Break(true, Object());
}

void EnemyVehicle::Kill() {
  Enemy::Kill();
  SetWreckSolid(true);
  EnabledTrails(false);
  if (!IsCanPlayDeathAnimation() || !Animator()) return;
  // Death has stopped the animator, which a wreck still needs.
  Animator()->SetEnabled(true);
  Animator()->SetTrigger(EXPLODE_KEY);
}

void EnemyVehicle::ModelStartHiding() {
  Enemy::ModelStartHiding();
  SetWreckSolid(false);
}

void EnemyVehicle::EnabledTrails(bool isEnabled) {
  for (const auto& trail : trails) {
    // Stopping the emission alone would leave the drawn track behind, and it would still show when
    // the vehicle is used again.
    if (!isEnabled) trail->Clear();
    trail->SetEmitting(isEnabled);
  }
}

void EnemyVehicle::SetWreckSolid(bool isSolid) {
  if (deathCollider) deathCollider->SetEnabled(isSolid);
}

// ---- Cars and motorcycles

STEELHOLD_REGISTER(EnemyMachine)
STEELHOLD_REGISTER(EnemyMotorcycle)

void EnemyMachine::Validate(Validator& validator) const {
  EnemyVehicle::Validate(validator);
  validator.Require(vehicleSoldier, "a machine needs its vehicleSoldier");
}

void EnemyMachine::Initialize() {
  EnemyVehicle::Initialize();
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

void EnemyMachine::SetRotation(Vec3 direction, bool isInstance) {
  EnemyVehicle::SetRotation(direction, isInstance);
  const float turn = SignedAngle(Object().Forward(), direction, UP);
  // With a full lock at 30 degrees and maxWheelAngle 40, a turn of 15 gives a lock of 0.5 and
  // wheels at 20 degrees, and a turn of 60 is clamped to 40. A setting of 0 keeps the wheels
  // straight and avoids dividing by zero.
  const float lock = bodyAngleToMaxWheelRotation > 0 ? Clamp(turn / bodyAngleToMaxWheelRotation, -1, 1) : 0;
  const Quat steered = AngleAxis(lock * maxWheelAngle, UP);
  for (const auto& wheel : forwardWheels) {
    // Covers a share of the remaining angle each time: a speed of 5 and a step of 0.02 s close a
    // tenth of it.
    wheel->SetLocalRotation(Slerp(wheel->LocalRotation(), steered, wheelRotationSpeed * Time::Delta()));
  }
}

void EnemyMachine::Kill() {
  EnemyVehicle::Kill();
  for (const auto& rider : Riders()) rider->Collapse(soldierDieForce);
}

void EnemyMachine::ModelStartHiding() {
  EnemyVehicle::ModelStartHiding();
  for (const auto& rider : Riders()) rider->DisableRagdoll();
}

void EnemyMachine::Respawn(bool isInstance) {
  EnemyVehicle::Respawn(isInstance);
  for (const auto& rider : Riders()) rider->StandUp();
}

std::vector<Ref<ObjectRagdoll>> EnemyMotorcycle::Riders() const {
  // Works on a copy, so adding the main soldier doesn't lengthen the stored list.
  std::vector<Ref<ObjectRagdoll>> riders = additionalRagdolls;
  riders.push_back(vehicleSoldier);
  return riders;
}

// ---- The robot

STEELHOLD_REGISTER(EnemyRobot)

void EnemyRobot::Validate(Validator& validator) const {
  EnemyVehicle::Validate(validator);
  validator.Require(!allControllers.empty(), "a robot needs at least one extra gun");
}

void EnemyRobot::WhenCreated() {
  EnemyVehicle::WhenCreated();
  // Noted at creation, before AfterFrame has turned the guns towards a target.
  mounts.NoteRestPoses(allControllers);
}

void EnemyRobot::Fire(BaseUnit* targetUnit, Vec3 direction) {
  EnemyVehicle::Fire(targetUnit, direction);
  for (const auto& gun : allControllers) {
    bool isCritical = false;
    const float damage = GetDamage(isCritical);
    // Each extra gun fires along its own barrel, not along `direction`, so its aim is only as good
    // as the pose that the mounts have given it.
    gun->Fire(targetUnit, gun->Object().Forward(), damage, *this, bulletRange, isCritical);
  }
}

void EnemyRobot::Respawn(bool isInstance) {
  EnemyVehicle::Respawn(isInstance);
  if (Renderer* mesh = unitDataBehaviour->MainMesh()) mesh->Object().SetActive(true);
}

// ---- The tank

STEELHOLD_REGISTER(EnemyTank)

void EnemyTank::Validate(Validator& validator) const {
  EnemyVehicle::Validate(validator);
  validator.Require(gunTransform && towerCenterTransform,
                    "a tank needs a gunTransform and a towerCenterTransform");
}

void EnemyTank::Initialize() {
  EnemyVehicle::Initialize();
  bodyRotationAngle = BODY_ROTATION_ANGLE;
  // Read only once, because a later life may start with the barrel still pitched: a rest of 5 plus
  // a pitch of 10 would otherwise become a rest of 15.
  if (!gunStartXRotation) gunStartXRotation = gunTransform->LocalEuler().x;
}

void EnemyTank::Fire(BaseUnit* targetUnit, Vec3 direction) {
  EnemyVehicle::Fire(targetUnit, direction);
  if (shotEffect) shotEffect->PlayEffectWithoutDestroy();
}

void EnemyTank::SetBodyRotation(Vec3 direction, bool isInstance) {
  EnemyVehicle::SetBodyRotation(direction, isInstance);
  if (IsInFight() && ClosestUnit()) PitchBarrelTo(GetCenterPositionForUnit(*ClosestUnit()));
}

void EnemyTank::PitchBarrelTo(Vec3 aim) {
  const Vec3 toAim = aim - towerCenterTransform->Position();
  // Positive is downwards: a target 3 m below and 4 m away on the flat gives about 37 degrees, and
  // one as far above gives -37.
  const float pitch = Degrees(std::atan2(-toAim.y, Length(Flat(toAim))));
  smoothAngle = Lerp(smoothAngle, pitch, gunRotationSpeed * Time::Delta());
  gunTransform->SetLocalEuler({gunStartXRotation.value_or(0) + smoothAngle, 0, 0});
}

}  // namespace game
