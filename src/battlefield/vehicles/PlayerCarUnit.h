#pragma once

#include "battlefield/vehicles/VehicleUnit.h"

namespace game {

/// A vehicle on wheels. It always drives nose first, steers, leans in a bend, and throws its crew out when it
/// dies. Its gun faces its own +z and tilts towards the target.
class PlayerCarUnit : public VehicleUnit {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 180;

  using VehicleUnit::Initialize;
  void Initialize() override;
  void Kill() override;
  void SetRotation(Vec3 direction, bool isInstance) override;
  void SetBodyRotation(Vec3 direction, bool isInstance) override;

 protected:
  using Figures = std::vector<Ref<ObjectRagdoll>>;

  void Validate(Validator& validator) const override;
  void EachPhysicsStep() override;
  void ModelStartHiding() override;
  void Repair() override;

  virtual Figures Crew() const { return {vehicleSoldier}; }
  virtual void TiltGun(Vec3 muzzle, Vec3 aim);

 private:
  void PoseWheels();

  Ref<ObjectRagdoll> vehicleSoldier;
  /// For each bone of each figure, along the vehicle's own axes.
  Vec3 soldierDieForce = ZERO;
  /// The gun ignores a target that is more than `deactivateGunAngle` degrees off the nose.
  bool isNeedLimitGunAngle = false;
  float deactivateGunAngle = 0;
  /// Added to the target's position for the gun's tilt.
  Vec3 gunXRotateToEnemyAddiotionalOffset = ZERO;
  /// Full lock, and the turn of the whole vehicle that calls for it. With 0 for that it never steers.
  float maxWheelAngle = 0;
  float bodyAngleToMaxWheelRotation = 0;
  /// The share of the remaining lock that is applied per second.
  float wheelRotationSpeed = 0;
  /// Degrees of roll at full lock: into the bend, or out of it if negative.
  float leanAngle = 0;
  std::vector<Ref<SceneObject>> forwardWheels;
  std::vector<Ref<SceneObject>> backwardWheels;
  bool isNeedSpinWheels = true;
  /// Degrees a second, while it drives.
  float wheelSpinSpeed = 0;

  /// From -1, full left, to 1.
  float wantedLock = 0;
  float lock = 0;
  float wheelSpin = 0;

  STEELHOLD_FIELDS(PlayerCarUnit, VehicleUnit, vehicleSoldier, soldierDieForce, isNeedLimitGunAngle,
                   deactivateGunAngle, gunXRotateToEnemyAddiotionalOffset, maxWheelAngle,
                   bodyAngleToMaxWheelRotation, wheelRotationSpeed, leanAngle, forwardWheels, backwardWheels,
                   isNeedSpinWheels, wheelSpinSpeed)
};

/// A two-wheeler with several riders. What aims is a rider's upper body, rigged like any soldier's.
class MotorcycleUnit : public PlayerCarUnit {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 90;

  using PlayerCarUnit::Initialize;
  void Initialize() override;

 protected:
  Figures Crew() const override;
  void TiltGun(Vec3 muzzle, Vec3 aim) override;

 private:
  Figures additionalRagdolls;

  STEELHOLD_FIELDS(MotorcycleUnit, PlayerCarUnit, additionalRagdolls)
};

}  // namespace game
