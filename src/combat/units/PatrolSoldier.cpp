/*
 * Walks a patrol round its waypoints from the physics step and, for a vehicle, adds steering,
 * wheel spin, tracks and breaking apart. A list that comes from the route at start or from
 * SetWayPoint feeds one index, which EachPhysicsStep advances and hands to MoveFollower. The
 * vehicle's overrides call the soldier's versions and add their own work: tracks are switched on
 * at landing and off at death and respawn.
 */
#include "combat/units/PatrolSoldier.h"

#include "combat/units/ObjectRagdoll.h"
#include "engine/particles/Trail.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(PatrolSoldier)
STEELHOLD_REGISTER(PatrolVehicle)

// ---- PatrolSoldier

void PatrolSoldier::SetWayPoint(std::vector<Ref<SceneObject>> points) {
  wayPoints = std::move(points);
  // The scene objects themselves are moved, not copies, so whatever else uses these points sees
  // them flattened too.
  for (const auto& point : wayPoints) point->SetPosition(Flat(point->Position()));
  // A shorter list than the last one would otherwise be indexed past its end.
  currentWayPointId = 0;
}

void PatrolSoldier::WhenStarted() {
  BasePlayer::WhenStarted();
  if (!route.empty()) SetWayPoint(route);
}

void PatrolSoldier::EachPhysicsStep() {
  BasePlayer::EachPhysicsStep();
  if (wayPoints.empty()) return;
  // The comparison is strict, so the distance must be above 0 for the patrol to move on. With
  // three points the index runs 0, 1, 2, 0. It can also advance while the patrol is dead or
  // fighting.
  if (Distance(Position(), wayPoints[currentWayPointId]->Position()) < minDistanceToChangeWayPoint) {
    currentWayPointId = (currentWayPointId + 1) % wayPoints.size();
  }
  if (!isAlive || isInFight) {
    StopMoveAnimation();
  } else {
    MoveFollower(wayPoints[currentWayPointId]->Position(), true);
  }
}

// ---- PatrolVehicle

void PatrolVehicle::WhenStarted() {
  PatrolSoldier::WhenStarted();
  // One entry for each wheel, in the same order, because SpinWheels pairs them by index.
  for (const auto& wheel : wheels) currentForwardWheelsLocalEulerAngles.push_back(wheel->LocalEuler());
}

void PatrolVehicle::SetRotation(Vec3 direction, bool isInstance) {
  PatrolSoldier::SetRotation(direction, isInstance);
  if (rotateTransform) Steer(direction);
  SpinWheels();
}

void PatrolVehicle::Steer(Vec3 direction) {
  const float turn = SignedAngle(Object().Forward(), direction, UP);
  // With the default settings a turn of 15 degrees gives a lock of 0.5 and a wheel angle of 27.5,
  // and a turn of -15 gives -27.5, as copysign restores the side that abs removed.
  const float lock = InverseLerp(0, bodyAngleToMaxWheelRotation, std::abs(turn));
  Vec3 angles = rotateTransform->LocalEuler();
  angles.y = std::copysign(lock * maxWheelAngle, turn);
  rotateTransform->SetLocalRotation(
      Lerp(rotateTransform->LocalRotation(), FromEuler(angles), rotateSpeed * Time::Delta()));
}

void PatrolVehicle::SpinWheels() {
  for (std::size_t i = 0; i < currentForwardWheelsLocalEulerAngles.size(); i++) {
    Vec3& angles = currentForwardWheelsLocalEulerAngles[i];
    // The angle builds up in the stored copy, since Euler angles read back from a rotation can
    // come out in another equivalent form.
    angles.x -= wheelSpinSpeed * Time::Delta();
    wheels[i]->SetLocalEuler(angles);
  }
}

void PatrolVehicle::Kill() {
  PatrolSoldier::Kill();
  for (const auto& part : allRagdoll) part->EnableRagdoll();
  SetTrailsEmitting(false);
}

void PatrolVehicle::Respawn(bool isInstance) {
  for (const auto& part : allRagdoll) {
    part->DisableRagdoll();
    part->ResetBones();
  }
  // Before the base, which lands at once for an instant respawn and so starts the tracks again.
  SetTrailsEmitting(false);
  PatrolSoldier::Respawn(isInstance);
}

void PatrolVehicle::OnParachuteLand() {
  PatrolSoldier::OnParachuteLand();
  // Cleared before emission starts, so the new track holds no points from before the landing.
  for (const auto& trail : trails) trail->Clear();
  SetTrailsEmitting(true);
}

void PatrolVehicle::SetTrailsEmitting(bool isEmitting) {
  for (const auto& trail : trails) trail->SetEmitting(isEmitting);
}

}  // namespace game
