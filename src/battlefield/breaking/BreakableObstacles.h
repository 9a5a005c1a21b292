#pragma once

// Scenery that does not last: what a vehicle knocks over, and what any shot takes apart.

#include <vector>

#include "battlefield/breaking/IBreakableByVehicle.h"
#include "combat/effects/EffectGenerateInfo.h"
#include "combat/interfaces/IAffectedByBullet.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class RigidBody;
}

namespace game {

/// Tips over, away from the vehicle that ran into it, then sinks into the ground and is destroyed.
class BreakableByVehicleObstacleController : public Component, public IBreakableByVehicle {
 public:
  void Break(bool isEnemy, SceneObject& vehicleTransform) override;

 protected:
  void WhenLoaded() override { FindAll(); }

 private:
  void FindAll();
  void FallAwayFrom(Vec3 point, bool shakesCamera);

  /// The solid ones.
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<RigidBody>> rigidbodies;
  float fallAngle = 85;
  AnimationInfo fellAnimationInfo;
  /// It sinks to this far below the ground, wherever it stood.
  float hideAmplitude = 3;
  AnimationInfo hideAnimationInfo;
  /// As it lands, and only for the squad's vehicles.
  bool isNeedShakeCameraOnBreak = false;
  float shakeCameraTime = 0.5f;
  float shakeCameraAmplitude = 0.5f;
  EffectGenerateInfo breakEffect;

  bool isBroken = false;

  STEELHOLD_FIELDS(BreakableByVehicleObstacleController, Component, colliders, rigidbodies, fallAngle,
                   fellAnimationInfo, hideAmplitude, hideAnimationInfo, isNeedShakeCameraOnBreak,
                   shakeCameraTime, shakeCameraAmplitude, breakEffect)
};

/// The broken copy of an obstacle. Its pieces are all the bodies and colliders under it, and they stay where
/// they fall.
class BreakingObstacle : public Component {
 public:
  /// Notes where the pieces are, the first time only.
  void Initialize();
  void EnablePhysic(bool isOn);
  void ResetBones();
  void Break();
  void Explode(float force, Vec3 position, float radius);

 protected:
  void WhenLoaded() override { FindAll(); }

 private:
  void FindAll();

  std::vector<Ref<RigidBody>> bodies;
  std::vector<Ref<Collider>> colliders;

  std::vector<Vec3> startBoneLocalPositions;
  std::vector<Quat> startBoneLocalRotations;
  bool isInitialized = false;

  STEELHOLD_FIELDS(BreakingObstacle, Component, bodies, colliders)
};

/// Gives way to its broken copy at the first shot, blast or vehicle, however weak.
class BreakingByBulletObstacleController : public Component,
                                           public IAffectedByBullet,
                                           public IBreakableByVehicle {
 public:
  void BulletCollided(BaseUnit* /*owner*/, float /*damage*/, bool /*isCritical*/) override { FallApart(); }
  /// Scatters the pieces, if there are any yet.
  void Explode(float explosionForce, Vec3 explosivePosition, float explosiveRadius) override;
  void Break(bool /*isEnemy*/, SceneObject& /*vehicleTransform*/) override { FallApart(); }

 protected:
  void Validate(Validator& validator) const override;

 private:
  void FallApart();

  Ref<Collider> mainCollider;
  Ref<SceneObject> mainObject;
  Ref<BreakingObstacle> breakingObstaclePrefab;

  Ref<BreakingObstacle> obstacle;

  STEELHOLD_FIELDS(BreakingByBulletObstacleController, Component, mainCollider, mainObject,
                   breakingObstaclePrefab)
};

}  // namespace game
