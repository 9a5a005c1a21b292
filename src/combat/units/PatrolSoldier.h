#pragma once

#include "combat/units/BasePlayer.h"

namespace engine {
class Trail;
}

namespace game {

/// A friendly character that walks a loop of waypoints and stops to fight. Without waypoints it stands.
class PatrolSoldier : public BasePlayer {
 public:
  /// Also moves the points down to the ground.
  void SetWayPoint(std::vector<Ref<SceneObject>> points);

 protected:
  void WhenStarted() override;
  void EachPhysicsStep() override;

 private:
  float minDistanceToChangeWayPoint = 0;
  /// The loop that a patrol placed in a level walks from its start. Keep the points out of the patrol itself,
  /// which would carry them along.
  std::vector<Ref<SceneObject>> route;

  std::size_t currentWayPointId = 0;
  std::vector<Ref<SceneObject>> wayPoints;

  STEELHOLD_FIELDS(PatrolSoldier, BasePlayer, minDistanceToChangeWayPoint, route)
};

/// A patrol on wheels, which steers, leaves tracks and flies apart when it dies.
class PatrolVehicle : public PatrolSoldier {
 public:
  void Kill() override;
  void Respawn(bool isInstance) override;
  void SetRotation(Vec3 direction, bool isInstance) override;

 protected:
  void WhenStarted() override;
  void OnParachuteLand() override;

 private:
  void Steer(Vec3 direction);
  void SpinWheels();
  void SetTrailsEmitting(bool isEmitting);

  std::vector<Ref<ObjectRagdoll>> allRagdoll;
  std::vector<Ref<Trail>> trails;
  std::vector<Ref<SceneObject>> wheels;
  /// Degrees per second.
  float wheelSpinSpeed = 400;
  /// The part that is steered.
  Ref<SceneObject> rotateTransform;
  float rotateSpeed = 10;
  /// Full lock, and the turn of the whole vehicle that calls for it.
  float maxWheelAngle = 55;
  float bodyAngleToMaxWheelRotation = 30;

  std::vector<Vec3> currentForwardWheelsLocalEulerAngles;

  STEELHOLD_FIELDS(PatrolVehicle, PatrolSoldier, allRagdoll, trails, wheels, wheelSpinSpeed, rotateTransform,
                   rotateSpeed, maxWheelAngle, bodyAngleToMaxWheelRotation)
};

}  // namespace game
