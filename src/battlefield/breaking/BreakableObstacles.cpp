/*
 * Breaks scenery in two ways. What a vehicle hits is animated: physics is switched off, and one
 * animation tips the object while another sinks and then destroys it. What a shot hits is replaced
 * by a copy in pieces, which physics then moves. Each kind breaks once, however many hits arrive.
 */
#include "battlefield/breaking/BreakableObstacles.h"

#include "combat/camera/CameraController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/haptics/HapticsManager.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(BreakableByVehicleObstacleController)
STEELHOLD_REGISTER(BreakingObstacle)
STEELHOLD_REGISTER(BreakingByBulletObstacleController)

// ---- Tipping over

void BreakableByVehicleObstacleController::FindAll() {
  rigidbodies = GetComponentsInChildren<RigidBody>(Search::All);
  colliders = GetComponentsInChildren<Collider>(Search::All);
  // Triggers are left out, so Break does not switch them off.
  std::erase_if(colliders, [](const auto& collider) { return collider->IsTrigger(); });
}

void BreakableByVehicleObstacleController::Break(bool isEnemy, SceneObject& vehicleTransform) {
  // A vehicle can touch it again while it falls, which must not start the animations twice.
  if (std::exchange(isBroken, true)) return;
  if (!isEnemy) HapticsManager::Haptic(HapticKind::LightImpact);
  for (const auto& collider : colliders) collider->SetEnabled(false);
  // From here the animations alone move it, so physics must not pull at the bodies.
  for (const auto& body : rigidbodies) body->SetKinematic(true);
  breakEffect.CreateAndPlayEffect(Object().Position());
  FallAwayFrom(vehicleTransform.Position(), isNeedShakeCameraOnBreak && !isEnemy);
  hideAnimationInfo.Setup(MoveTo(Object(), Axis::Y, -hideAmplitude, hideAnimationInfo.duration), this)
      .OnComplete(this, [this] { Object().Destroy(); });
}

void BreakableByVehicleObstacleController::FallAwayFrom(Vec3 point, bool shakesCamera) {
  // The axis lies across the line from the vehicle. Hit from (0, 0, -5) while at the origin, it
  // turns about +X, and its top goes towards +Z.
  const Vec3 axis = LookRotation(Flat(Object().Position() - point)) * RIGHT;
  // Each angle is applied to the rotation it had at first, not to the last one, so the steps do
  // not add up.
  const auto tip = [this, axis, upright = Object().Rotation()](float angle) {
    Object().SetRotation(AngleAxis(angle, axis) * upright);
  };
  fellAnimationInfo.Between(this, 0.f, fallAngle, tip).SetId(this).OnComplete(this, [this, shakesCamera] {
    if (shakesCamera) CameraController::TryShake(shakeCameraTime, shakeCameraAmplitude);
  });
}

// ---- The broken copy

void BreakingObstacle::FindAll() {
  colliders = GetComponentsInChildren<Collider>(Search::All);
  bodies = GetComponentsInChildren<RigidBody>(Search::All);
}

void BreakingObstacle::Initialize() {
  // A second pass would append every pose again, taken from pieces that may have moved.
  if (std::exchange(isInitialized, true)) return;
  for (const auto& body : bodies) {
    startBoneLocalPositions.push_back(body->Object().LocalPosition());
    startBoneLocalRotations.push_back(body->Object().LocalRotation());
  }
}

void BreakingObstacle::EnablePhysic(bool isOn) {
  for (const auto& body : bodies) body->SetKinematic(!isOn);
  for (const auto& collider : colliders) collider->SetEnabled(isOn);
}

void BreakingObstacle::ResetBones() {
  // If nothing was noted yet, the present poses become the starting ones and the reset changes
  // nothing.
  Initialize();
  for (std::size_t i = 0; i < bodies.size(); i++) {
    bodies[i]->Object().SetLocalPosition(startBoneLocalPositions[i]);
    bodies[i]->Object().SetLocalRotation(startBoneLocalRotations[i]);
  }
}

void BreakingObstacle::Break() {
  // Must come before the pieces are let loose, while they are still in place.
  Initialize();
  EnablePhysic(true);
}

void BreakingObstacle::Explode(float force, Vec3 position, float radius) {
  for (const auto& body : bodies) body->AddExplosionForce(force, position, radius);
}

// ---- Falling apart

void BreakingByBulletObstacleController::Validate(Validator& validator) const {
  // FallApart uses all three without checking them.
  validator.Require(mainCollider && mainObject && breakingObstaclePrefab,
                    "it needs a collider, a model and a broken copy");
}

void BreakingByBulletObstacleController::FallApart() {
  // Several pellets can arrive in one step.
  if (obstacle) return;
  // The pieces appear in the same spot, and a collider still there would push them apart.
  mainCollider->SetEnabled(false);
  mainObject->SetActive(false);
  // Placed under the same parent, not under this object, so that the pieces outlast it.
  obstacle =
      Instantiate(*breakingObstaclePrefab, {Object().Position(), Object().Rotation(), Object().Parent()});
  obstacle->Break();
  Object().Destroy();
}

void BreakingByBulletObstacleController::Explode(float explosionForce, Vec3 explosivePosition,
                                                 float explosiveRadius) {
  // Pieces exist only after FallApart, so a blast that is to scatter them has to break the
  // obstacle first.
  if (obstacle) obstacle->Explode(explosionForce, explosivePosition, explosiveRadius);
}

}  // namespace game
