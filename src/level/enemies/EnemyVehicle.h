#pragma once

#include "combat/weapons/GunBulletController.h"
#include "level/enemies/Enemy.h"

namespace engine {
class Trail;
}

namespace game {

/// Base of the enemies that have a vehicle for a body. It leaves tracks, may smash the obstacles that it
/// touches, and is a solid wreck from its death until it sinks.
class EnemyVehicle : public Enemy {
 public:
  static constexpr AnimatorKey EXPLODE_KEY{"Explode"};

  void Initialize() override;
  void Kill() override;
  void Respawn(bool isInstance) override;
  void EnabledTrails(bool isEnabled);

  std::vector<Ref<RigidBody>> LakeRigidbodies() const override { return {rigidbody}; }
  std::vector<Ref<RigidBody>> SetByLakeForceBodies() const override { return {rigidbody}; }

 protected:
  void WhenLoaded() override;
  void EachPhysicsStep() override;
  void WhenContactBegan(const Contact& contact) override;
  void ModelStartHiding() override;
  void OnParachuteLand() override;

 private:
  void SetWreckSolid(bool isSolid);

  Ref<engine::Collider> deathCollider;
  std::vector<Ref<Trail>> trails;
  bool canBreakObjectsOnCollision = false;

  STEELHOLD_FIELDS(EnemyVehicle, Enemy, deathCollider, trails, canBreakObjectsOnCollision)
};

/// A car: its front wheels steer, and its soldier, whose `Aim` is the part that turns, is thrown out dead.
class EnemyMachine : public EnemyVehicle {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 90;

  void Initialize() override;
  void Kill() override;
  void Respawn(bool isInstance) override;
  void SetRotation(Vec3 direction, bool isInstance) override;

 protected:
  void Validate(Validator& validator) const override;
  void ModelStartHiding() override;

  virtual std::vector<Ref<ObjectRagdoll>> Riders() const { return {vehicleSoldier}; }

  Ref<ObjectRagdoll> vehicleSoldier;

 private:
  Vec3 soldierDieForce = ZERO;
  /// The wheels reach `maxWheelAngle` in a turn of `bodyAngleToMaxWheelRotation`; both are degrees.
  float maxWheelAngle = 0;
  float bodyAngleToMaxWheelRotation = 0;
  float wheelRotationSpeed = 0;
  std::vector<Ref<SceneObject>> forwardWheels;

  STEELHOLD_FIELDS(EnemyMachine, EnemyVehicle, vehicleSoldier, soldierDieForce, maxWheelAngle,
                   bodyAngleToMaxWheelRotation, wheelRotationSpeed, forwardWheels)
};

/// A machine with more riders than one.
class EnemyMotorcycle : public EnemyMachine {
 protected:
  std::vector<Ref<ObjectRagdoll>> Riders() const override;

 private:
  std::vector<Ref<ObjectRagdoll>> additionalRagdolls;

  STEELHOLD_FIELDS(EnemyMotorcycle, EnemyMachine, additionalRagdolls)
};

/// A walker whose extra guns follow the target and fire with its main one, each with a damage roll of its
/// own.
class EnemyRobot : public EnemyVehicle {
 public:
  void Fire(BaseUnit* targetUnit, Vec3 direction) override;
  void Respawn(bool isInstance) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override { mounts.Follow(allControllers, *this); }

 private:
  std::vector<Ref<GunBulletController>> allControllers;

  GunMounts mounts;

  STEELHOLD_FIELDS(EnemyRobot, EnemyVehicle, allControllers)
};

/// Its turret faces +z, and its barrel eases to the height of the target and stays so after the fight.
class EnemyTank : public EnemyVehicle {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 180;

  void Initialize() override;
  void Fire(BaseUnit* targetUnit, Vec3 direction) override;
  void SetBodyRotation(Vec3 direction, bool isInstance) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void PitchBarrelTo(Vec3 aim);

  Ref<EffectHandler> shotEffect;
  Ref<SceneObject> gunTransform;
  /// The pitch is measured from here.
  Ref<SceneObject> towerCenterTransform;
  float gunRotationSpeed = 0;

  /// Degrees down from the barrel's rest.
  float smoothAngle = 0;
  std::optional<float> gunStartXRotation;

  STEELHOLD_FIELDS(EnemyTank, EnemyVehicle, shotEffect, gunTransform, towerCenterTransform, gunRotationSpeed)
};

}  // namespace game
