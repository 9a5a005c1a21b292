#pragma once

#include "combat/squad/FollowerPlayer.h"

namespace engine {
class Trail;
}

namespace game {

class FuelController;

/// A machine that the whole squad rides in. It is then the only member: it follows the leader at a speed of
/// its own, fights like a soldier and runs down what it touches, until it is shot up or out of fuel. Its
/// activator drops the same object again and again, so death must not remove it. While it falls or is parked
/// it does not count as alive.
class VehicleUnit : public FollowerPlayer {
 public:
  static constexpr AnimatorKey EXPLODE_KEY{"Explode"};

  /// When a drop has ended.
  Event<> OnLand;

  /// Drops it, as good as new, onto the place where it stands, and calls back after `OnLand`.
  virtual void Spawn(Callback<> callback);
  using FollowerPlayer::Initialize;
  void Initialize() override;
  void Kill() override;
  void Respawn(bool isInstance) override;

  /// Its name in analytics.
  std::string UnitKey() const;

  std::vector<Ref<RigidBody>> LakeRigidbodies() const override { return {rigidbody}; }
  std::vector<Ref<RigidBody>> SetByLakeForceBodies() const override { return {rigidbody}; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenContactBegan(const Contact& contact) override;

  void OnParachuteLand() override;
  bool DropsOnRealTime() const override { return true; }
  /// Undoes what its last death did to its parts, before it comes back.
  virtual void Repair() {}

 private:
  void StartEngine();
  void StopEngine();
  void StopUsingFuel();
  void RestoreLeaderSpeed();
  void RunOver(BaseCharacter& victim);
  void SetTrailsEmitting(bool isEmitting);

  bool canBreakObjectsOnCollision = false;
  bool canDamageUnitsOnCollision = true;
  /// For each new contact.
  float damageOnCollision = 100;
  /// How many times further than usual it throws those that it kills that way.
  float collisionThrow = 1;
  Ref<EffectHandler> collisionEffect;
  Ref<EffectHandler> landEffect;
  std::vector<Ref<Trail>> trails;
  /// The leader's push while it is driven.
  float vehicleSpeed = 7500;
  /// Active only while it is driven: the engine's sound, dust.
  Ref<SceneObject> runningEffects;
  /// Without one it never runs dry.
  Ref<FuelController> fuelController;

  /// What it has added to the leader's push, and has yet to take back.
  float addedSpeedForMove = 0;
  Callback<> onSpawned;

  STEELHOLD_FIELDS(VehicleUnit, FollowerPlayer, canBreakObjectsOnCollision, canDamageUnitsOnCollision,
                   damageOnCollision, collisionThrow, collisionEffect, landEffect, trails, vehicleSpeed,
                   runningEffects, fuelController)
};

/// A walker whose steps shake the camera.
class RobotUnit : public VehicleUnit {
 protected:
  void EachPhysicsStep() override;

 private:
  /// Metres a second.
  float velocityThresholdToEnableCameraShake = 0;
  float shakeCameraTime = 0;
  float shakeCameraAmplitude = 0;

  bool isShaking = false;

  STEELHOLD_FIELDS(RobotUnit, VehicleUnit, velocityThresholdToEnableCameraShake, shakeCameraTime,
                   shakeCameraAmplitude)
};

/// Always drives nose first, has a turret that faces its own +z, and leaves a wreck that blocks the way.
class TankUnit : public VehicleUnit {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 180;

  using VehicleUnit::Initialize;
  void Initialize() override;
  void Kill() override;
  void Fire(BaseUnit* targetUnit, Vec3 direction) override;
  void SetRotation(Vec3 direction, bool isInstance) override;

 protected:
  void Validate(Validator& validator) const override;
  void ModelStartHiding() override;
  void Repair() override;

 private:
  Ref<EffectHandler> shotEffect;
  Ref<engine::Collider> deathCollider;

  STEELHOLD_FIELDS(TankUnit, VehicleUnit, shotEffect, deathCollider)
};

}  // namespace game
