/*
 * Drives the looks of a wheeled vehicle: its steering, its lean, its gun and the fate of its crew.
 * In a physics step, SetRotation notes the lock that the turn calls for, the step eases the
 * current lock towards it, and PoseWheels applies the result to wheels and model. Kill, hiding and
 * repair reach the figures through Crew, so a subclass with more riders only has to extend that
 * list.
 */
#include "battlefield/vehicles/PlayerCarUnit.h"

#include "combat/units/ObjectRagdoll.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(PlayerCarUnit)
STEELHOLD_REGISTER(MotorcycleUnit)

// ---- PlayerCarUnit

void PlayerCarUnit::Validate(Validator& validator) const {
  VehicleUnit::Validate(validator);
  validator.Require(vehicleSoldier && rotationTransform, "it needs a vehicleSoldier and a rotationTransform");
}

void PlayerCarUnit::Initialize() {
  VehicleUnit::Initialize();
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

void PlayerCarUnit::Kill() {
  VehicleUnit::Kill();
  // Multiplying by the rotation turns the force from the vehicle's axes to the world's.
  for (const auto& figure : Crew()) figure->Collapse(Object().Rotation() * soldierDieForce);
}

void PlayerCarUnit::ModelStartHiding() {
  VehicleUnit::ModelStartHiding();
  for (const auto& figure : Crew()) figure->DisableRagdoll();
}

void PlayerCarUnit::Repair() {
  for (const auto& figure : Crew()) figure->StandUp();
  ResetBodyRotation();
  lock = 0;
  PoseWheels();
}

void PlayerCarUnit::EachPhysicsStep() {
  // Only a step in which it drives asks for a lock.
  wantedLock = 0;
  VehicleUnit::EachPhysicsStep();
  if (!isAlive || !isLanded) return;
  // At a wheelRotationSpeed of 5 and a step of 0.02 seconds, a tenth of the remaining difference
  // is closed.
  lock = Lerp(lock, wantedLock, wheelRotationSpeed * Time::Delta());
  PoseWheels();
}

void PlayerCarUnit::SetRotation(Vec3 direction, bool isInstance) {
  // Unlike a soldier, it never backs away while facing an enemy.
  BaseCharacter::SetRotation(direction, isInstance);  // NOLINT(bugprone-parent-virtual-call)
  const float turn = SignedAngle(Object().Forward(), direction, UP);
  // The size of the turn gives the amount and its sign the side: if 30 degrees call for full lock,
  // a turn of -15 gives -0.5.
  wantedLock = std::copysign(InverseLerp(0, bodyAngleToMaxWheelRotation, std::abs(turn)), turn);
  if (isNeedSpinWheels) wheelSpin = Repeat(wheelSpin + wheelSpinSpeed * Time::Delta(), 360);
}

void PlayerCarUnit::PoseWheels() {
  for (const auto& wheel : forwardWheels) wheel->SetLocalEuler({wheelSpin, lock * maxWheelAngle, 0});
  for (const auto& wheel : backwardWheels) wheel->SetLocalEuler({wheelSpin, 0, 0});
  model->SetLocalEuler({0, 0, -lock * leanAngle});
}

void PlayerCarUnit::SetBodyRotation(Vec3 direction, bool isInstance) {
  // Directions are measured against the reverse of the nose here, so one equal to it counts as 0
  // degrees off. Beyond the limit the gun turns back to that direction and keeps its tilt.
  const Vec3 fromAhead = -Object().Forward();
  const bool isOutOfReach = isNeedLimitGunAngle && Angle(direction, fromAhead) > deactivateGunAngle;
  VehicleUnit::SetBodyRotation(isOutOfReach ? fromAhead : direction, isInstance);
  if (isOutOfReach || !isInFight || !enemy) return;
  TiltGun(CheckBulletDirectionTransform().Position(), enemy->Position() + gunXRotateToEnemyAddiotionalOffset);
}

void PlayerCarUnit::TiltGun(Vec3 muzzle, Vec3 aim) {
  // The minimum flattens the tilt at close range: a muzzle 1 above the aim and 2 away gives 30
  // degrees, but about 14.5 with a minimum of 4.
  const float distance = std::max(Distance(muzzle, aim), minDistanceForRotateByXAxis);
  if (distance <= 0) return;
  Vec3 angles = rotationTransform->Euler();
  angles.x = Degrees(std::asin(Clamp((muzzle.y - aim.y) / distance, -1, 1)));
  rotationTransform->SetEuler(angles);
}

// ---- MotorcycleUnit

void MotorcycleUnit::Initialize() {
  PlayerCarUnit::Initialize();
  // This has to follow the base call, which sets the angle to the base class's own constant, 180.
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

PlayerCarUnit::Figures MotorcycleUnit::Crew() const {
  Figures crew = PlayerCarUnit::Crew();
  Extensions::AddRange(crew, additionalRagdolls);
  return crew;
}

void MotorcycleUnit::TiltGun(Vec3 muzzle, Vec3 aim) {
  PitchTowards(*rotationTransform, muzzle, aim, minDistanceForRotateByXAxis);
}

}  // namespace game
