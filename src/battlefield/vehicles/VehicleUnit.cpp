/*
 * Runs the machine that the squad rides in: its drop, its engine and fuel, the damage it does by
 * touch, and its death. Spawn drops it and leaves it marked as not alive; the landing raises
 * OnLand and then the stored callback. Initialize starts the engine for the ride, Kill stops it,
 * and Respawn repairs the unit and starts it again. The engine changes the leader's speed, and
 * addedSpeedForMove remembers by how much until RestoreLeaderSpeed takes it back. The robot adds a
 * camera shake while it moves, and the tank a wreck that Repair clears away.
 */
#include "battlefield/vehicles/VehicleUnit.h"

#include "battlefield/breaking/IBreakableByVehicle.h"
#include "battlefield/vehicles/FuelController.h"
#include "combat/camera/CameraController.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "combat/targeting/PlayerActivator.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "foundation/math/Flat.h"
#include "foundation/text/StringExtensions.h"
#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(VehicleUnit)
STEELHOLD_REGISTER(RobotUnit)
STEELHOLD_REGISTER(TankUnit)

// ---- VehicleUnit

void VehicleUnit::WhenLoaded() {
  FollowerPlayer::WhenLoaded();
  if (trails.empty()) trails = GetComponentsInChildren<Trail>(Search::All);
  if (!fuelController) fuelController = GetComponent<FuelController>();
}

void VehicleUnit::Validate(Validator& validator) const {
  FollowerPlayer::Validate(validator);
  validator.Require(!healthSettings.canRespawn && !healthSettings.isNeedDestroy,
                    "a vehicle comes back through its activator: switch canRespawn and isNeedDestroy off");
  validator.Require(vehicleSpeed > 0, "vehicleSpeed must be above 0");
}

void VehicleUnit::WhenCreated() {
  FollowerPlayer::WhenCreated();
  // Without a fuel controller neither event is subscribed, which matters because StopUsingFuel
  // uses the controller without a check.
  if (!fuelController) return;
  fuelController->OnFuelEnd.Subscribe(this, &VehicleUnit::KillInstant);
  // It must not blow up in the middle of the victory.
  LevelManager::OnLevelPrepareEnd.Subscribe(this, &VehicleUnit::StopUsingFuel);
}

void VehicleUnit::WhenDestroyed() {
  FollowerPlayer::WhenDestroyed();
  // Covers a unit that is destroyed during a ride. After a normal death nothing is left to take
  // back, and the call subtracts 0.
  RestoreLeaderSpeed();
}

std::string VehicleUnit::UnitKey() const { return StringExtensions::ToSnakeCase(characterType); }

void VehicleUnit::Spawn(Callback<> callback) {
  onSpawned = std::move(callback);
  Object().SetActive(true);
  // No trail is drawn during the fall; the landing turns them on again.
  SetTrailsEmitting(false);
  Repair();
  startRotation = Object().Rotation();
  // A member's own respawn would take it to the leader, and report it to the squad.
  BasePlayer::Respawn(false);  // NOLINT(bugprone-parent-virtual-call)
  // Has to come after the respawn and before the landing: the activator opens its zone on OnLand
  // only if the unit is not alive.
  SetIsAlive(false);
  ZorbelController::TrackEvent(AnalyticKeys::VEHICLE_UNIT_SPAWNED, 0, 0, UnitKey());
}

// Kill has switched the engine off, so a revived unit needs it started again, with full fuel.
// Repair goes first so that the base class finds the parts in order.
void VehicleUnit::Respawn(bool isInstance) {
  Repair();
  FollowerPlayer::Respawn(isInstance);
  StartEngine();
}

void VehicleUnit::OnParachuteLand() {
  FollowerPlayer::OnParachuteLand();
  // Old points are dropped before emission starts, or a streak could lead from the last place to
  // this one.
  for (const auto& trail : trails) trail->Clear();
  SetTrailsEmitting(true);
  EffectHandler::PlayFromPool(landEffect, {Position(), NO_ROTATION});
  OnLand.Raise();
  // The member is emptied before the call, so the callback runs once for each drop and may itself
  // order a new one.
  std::exchange(onSpawned, {})();
}

void VehicleUnit::Initialize() {
  FollowerPlayer::Initialize();
  // Enemies that came into view while it was parked were not noted.
  playerActivator->RespawnPlayer();
  StartEngine();
}

void VehicleUnit::Kill() {
  // First, so that the rush of the squad that jumps out starts from its own speed.
  StopEngine();
  FollowerPlayer::Kill();
  if (auto* animator = Animator(); animator && IsCanPlayDeathAnimation()) {
    animator->SetEnabled(true);
    animator->SetTrigger(EXPLODE_KEY);
  }
}

// Adds the difference to the leader's speed and notes it. From 5000 to a vehicleSpeed of 7500 it
// notes 2500. A second start without a stop adds 7500 - 7500 = 0, so the noted 2500 is kept.
void VehicleUnit::StartEngine() {
  if (PlayerController* squad = PlayerController::Current()) {
    addedSpeedForMove += vehicleSpeed - squad->MainPointSpeed();
    squad->SetMainPointSpeed(vehicleSpeed);
  }
  if (runningEffects) runningEffects->SetActive(true);
  if (!fuelController) return;
  fuelController->Refill();
  fuelController->SetCanWaste(true);
  fuelController->ShowView();
}

void VehicleUnit::StopEngine() {
  RestoreLeaderSpeed();
  SetTrailsEmitting(false);
  if (runningEffects) runningEffects->SetActive(false);
  if (fuelController) StopUsingFuel();
}

void VehicleUnit::StopUsingFuel() {
  fuelController->SetCanWaste(false);
  fuelController->HideView();
}

// Subtracts the noted difference and does not write back an old speed, so other changes made
// during the ride survive: 8000 with 2500 noted becomes 5500. Zeroing the note makes a second call
// harmless, and without a leader the note is just dropped.
void VehicleUnit::RestoreLeaderSpeed() {
  auto* leader = followPoint ? followPoint->GetComponent<PointToFollow>() : nullptr;
  if (leader) leader->SetSpeed(leader->Speed() - addedSpeedForMove);
  addedSpeedForMove = 0;
}

void VehicleUnit::SetTrailsEmitting(bool isEmitting) {
  for (const auto& trail : trails) trail->SetEmitting(isEmitting);
}

void VehicleUnit::WhenContactBegan(const Contact& contact) {
  // A vehicle that falls, is parked or is a wreck hurts and breaks nothing.
  if (!isInitialized || !isAlive) return;
  auto* victim = contact.Object().GetComponent<game::Enemy>();
  if (victim && victim->IsAlive() && canDamageUnitsOnCollision) RunOver(*victim);
  // Looked up in the parents too, since the part that was touched may be a child of the breakable
  // object.
  auto* obstacle = contact.Object().GetComponentInParents<IBreakableByVehicle>();
  if (obstacle && canBreakObjectsOnCollision) obstacle->Break(false, Object());
}

// Lends the victim a death direction and force for this one hit. An own multiplier of 2 with a
// collisionThrow of 3 gives 6 during the hit and 2 again afterwards.
void VehicleUnit::RunOver(BaseCharacter& victim) {
  EffectHandler::PlayFromPool(collisionEffect, {victim.GetCenterUnitPosition(), NO_ROTATION});
  const std::optional<Vec3> ownDirection = victim.RewriteDeathForceDirection();
  const float ownMultiply = victim.DeathForceMultiply();
  // The dead fall against this direction.
  victim.SetRewriteDeathForceDirection(Normalized(Flat(Position() - victim.Position())));
  victim.SetDeathForceMultiply(ownMultiply * collisionThrow);
  victim.Hit(this, damageOnCollision, false);
  // A victim that survives the hit must not keep these values for a later death by other means.
  victim.SetRewriteDeathForceDirection(ownDirection);
  victim.SetDeathForceMultiply(ownMultiply);
}

// ---- RobotUnit

void RobotUnit::EachPhysicsStep() {
  VehicleUnit::EachPhysicsStep();
  const bool wasShaking = isShaking;
  isShaking = isAlive && Length(rigidbody->Velocity()) > velocityThresholdToEnableCameraShake;
  if (isShaking) {
    // Renewed in each physics step above the threshold, so the shake lasts as long as the robot
    // moves fast enough.
    CameraController::Instance().ShakeCurrentCamera(shakeCameraTime, shakeCameraAmplitude);
  } else if (wasShaking) {
    // Runs once, in the step in which the robot slows down or dies. A robot that stands still
    // therefore does not cut off shakes from other sources.
    CameraController::Instance().DisableCurrentShake();
  }
}

// ---- TankUnit

void TankUnit::Validate(Validator& validator) const {
  VehicleUnit::Validate(validator);
  validator.Require(deathCollider && !deathCollider->IsEnabled(), "a tank needs a disabled deathCollider");
}

void TankUnit::Initialize() {
  VehicleUnit::Initialize();
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

void TankUnit::Kill() {
  VehicleUnit::Kill();
  // The wreck is fixed in place and gets its own collider, so it blocks the way without being
  // pushed. Repair undoes both.
  rigidbody->SetKinematic(true);
  deathCollider->SetEnabled(true);
}

void TankUnit::ModelStartHiding() {
  VehicleUnit::ModelStartHiding();
  // The wreck stops blocking as soon as its model begins to vanish.
  deathCollider->SetEnabled(false);
}

// Called before the base respawn by both Spawn and Respawn. After a drop the activator parks the
// tank, which makes the body kinematic once more.
void TankUnit::Repair() {
  deathCollider->SetEnabled(false);
  rigidbody->SetKinematic(false);
  ResetBodyRotation();
}

void TankUnit::Fire(BaseUnit* targetUnit, Vec3 direction) {
  VehicleUnit::Fire(targetUnit, direction);
  if (shotEffect) shotEffect->PlayEffectWithoutDestroy();
}

void TankUnit::SetRotation(Vec3 direction, bool isInstance) {
  // Unlike a soldier, it never backs away while facing an enemy.
  BaseCharacter::SetRotation(direction, isInstance);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace game
