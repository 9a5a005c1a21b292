#pragma once

// The kinds of gun tower. They share the fight loop of `BasePlayer`, and differ in how strictly they keep to
// their sector and in what moves on them.

#include "battlefield/towers/AngledPlayer.h"
#include "combat/effects/EffectGenerateInfo.h"
#include "combat/units/DronePropeller.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class WatchTowerSniperUnit : public AngledPlayer {
  STEELHOLD_FIELDS(WatchTowerSniperUnit, AngledPlayer)
};

class TeslaGunUnit : public AngledPlayer {
 public:
  void SetParticlesColor(Color color);

 private:
  std::vector<Ref<ParticleSystem>> idleParticleSystems;

  STEELHOLD_FIELDS(TeslaGunUnit, AngledPlayer, idleParticleSystems)
};

/// A gun on a mount, which never turns out of its sector, not even to aim ahead of a target.
class MountedGunUnit : public AngledPlayer {
 public:
  void SetBodyRotation(Vec3 direction, bool isInstance) final;

 protected:
  /// After each turn that the mount has allowed.
  virtual void BodyRotated() {}
  /// True for no enemy at all.
  bool CanTake(const BaseUnit* newEnemy) const;

  STEELHOLD_FIELDS(MountedGunUnit, AngledPlayer)
};

class FlameThrowerGunUnit : public MountedGunUnit {
  STEELHOLD_FIELDS(FlameThrowerGunUnit, MountedGunUnit)
};

/// Its turning part faces its own +z.
class HowitzerCannonUnit : public MountedGunUnit {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 180;

  void Initialize() override;

  STEELHOLD_FIELDS(HowitzerCannonUnit, MountedGunUnit)
};

/// May have a gunner, who shuffles round behind the gun as it swings.
class MachineGunUnit : public MountedGunUnit {
 public:
  static constexpr AnimatorKey SHIELD_KEY{"IsShieldActive"};

  void Initialize() override;
  void Fire(BaseUnit* targetUnit, Vec3 direction) override;
  void SetEnemy(BaseUnit* newEnemy) override;

 protected:
  void BodyRotated() override;

 private:
  Ref<engine::Animator> machineGunAnimator;
  Ref<SceneObject> soldierModelTransform;
  Ref<SceneObject> transformToPlaceSoldier;
  /// Its yaw turns the gunner's legs.
  Ref<SceneObject> soldierRotationController;
  float runLegAngle = 0;
  /// Degrees in one physics step.
  float minDeltaRotationForEnableAnimation = 1;

  float previousEulerY = 0;

  STEELHOLD_FIELDS(MachineGunUnit, MountedGunUnit, machineGunAnimator, soldierModelTransform,
                   transformToPlaceSoldier, soldierRotationController, runLegAngle,
                   minDeltaRotationForEnableAnimation)
};

class GrenadeLauncherUnit : public MountedGunUnit {
 public:
  void Fire(BaseUnit* targetUnit, Vec3 direction) override;
  void ChangeGunShotEffect(Ref<EffectHandler> effect) override;
  void SetEnemy(BaseUnit* newEnemy) override;

 private:
  EffectGenerateInfo shotEffect;

  STEELHOLD_FIELDS(GrenadeLauncherUnit, MountedGunUnit, shotEffect)
};

/// Tilts its gun towards the target, and spins the rotors of its drone.
class DroneGunUnit : public MountedGunUnit {
 public:
  static constexpr AnimatorKey TAKE_OFF{"TakeOff"};

  void Initialize() override;
  void ChangeUpgradeLevel(int upgradeLevel) override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;
  void BodyRotated() override;

 private:
  Ref<SceneObject> gunTransform;
  /// Degrees a second.
  float droneRotatePropellersSpeed = 0;
  /// A level that is not listed keeps the rotors that it has.
  OrderedMap<int, DronePropeller> dronePropellersByUpgrades;

  DronePropeller* currentDronePropeller = nullptr;

  STEELHOLD_FIELDS(DroneGunUnit, MountedGunUnit, gunTransform, droneRotatePropellersSpeed,
                   dronePropellersByUpgrades)
};

/// Sits on a tower's weapon, which turns and tilts unseen. It swings the turret of the look that the tower
/// wears the same way, and keeps the weapon at that look's muzzle.
class TurretDriver : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachPhysicsStep() override;

 private:
  struct Look {
    Ref<SceneObject> turret;
    Ref<SceneObject> muzzle;

    STEELHOLD_RECORD(Look, turret, muzzle)
  };

  /// Its children that have the bones "Turret" and "Muzzle" are the looks.
  Ref<SceneObject> model;
  std::vector<Look> looks;

  STEELHOLD_FIELDS(TurretDriver, Component, model, looks)
};

}  // namespace game
