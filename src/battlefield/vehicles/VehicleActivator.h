#pragma once

#include "battlefield/offers/FieldOffer.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class FollowerPlayer;
class LocalCameraBoundsComponent;
class PointToFollow;
class TriggerCollisionChecker;
class VehicleActivatorUi;
class VehicleUnit;

/// The place where one vehicle, its child, drops in and waits. The squad gets in by standing in the zone
/// until the gauge is full, and is back on foot when the vehicle dies. The first drop of a kind that the
/// player ever sees stops the game for a close-up. After a refused advert the leader has to leave and come
/// back.
class VehicleActivator : public FieldOffer {
 public:
  /// When the squad starts to get in.
  Event<> OnUsed;
  Event<> OnVehicleKill;

  /// Drops the vehicle, and calls back when it has landed.
  virtual void SpawnUnit(Callback<> callback);
  /// Getting in costs an advert or a ticket from now on.
  void MakeRewarded();
  /// Whether it drops the vehicle by itself, after its start and after each death.
  bool IsAutoSpawn() const { return isAutoSpawn; }
  void SetIsAutoSpawn(bool spawnsByItself) { isAutoSpawn = spawnsByItself; }
  VehicleUnit& Vehicle() const { return *vehicleUnit; }

  std::string RewardOfferName() const override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

  bool IsOnOffer() const override { return isRewarded && canGetIn; }
  virtual void StartSitAnimation(Callback<> callback) { callback(); }
  virtual void GetInVehicle(PointToFollow& character);

 private:
  void SpawnAfter(float seconds);
  void SetParked(bool isParked);
  void SetCanGetIn(bool isWaiting);
  void TryShowFirstAppearance();
  Routine ShowFirstAppearance();
  void Zone_OnEnter(Collider& other);
  void Zone_OnExit(Collider& other);
  void EmptyGauge();
  void Gauge_OnFull();
  void StartBoarding();
  void Vehicle_OnKill();

  // Seconds of game time.
  float delayToSpawn = 0;
  float delayToReSpawn = 0;
  float timeToActivate = 0;
  Ref<TriggerCollisionChecker> activateZone;
  Ref<VehicleUnit> vehicleUnit;
  Ref<VehicleActivatorUi> vehicleActivatorUi;
  /// The leader's size while it is driven.
  float pointToFollowColliderRadius = 0;
  // Real seconds.
  float firstAppearanceShowDuration = 5;
  float firstAppearanceDelayToShow = 0.1f;
  /// Its object is active only for the close-up, and may carry a caption.
  Ref<VirtualCamera> showFirstAppearanceCamera;
  Ref<LocalCameraBoundsComponent> localCameraBoundsComponent;

  bool isAutoSpawn = true;
  bool isRewarded = false;
  /// From the landing until the squad starts to get in.
  bool canGetIn = false;
  Vec3 startVehicleLocalPosition = ZERO;
  Quat startVehicleLocalRotation = NO_ROTATION;
  Tween fillTween;

  STEELHOLD_FIELDS(VehicleActivator, FieldOffer, delayToSpawn, delayToReSpawn, timeToActivate, activateZone,
                   vehicleUnit, vehicleActivatorUi, pointToFollowColliderRadius, firstAppearanceShowDuration,
                   firstAppearanceDelayToShow, showFirstAppearanceCamera, localCameraBoundsComponent)
};

/// Opens the car's doors, walks the soldiers in one by one, and then raises the gunner through the roof.
class CarVehicleActivator : public VehicleActivator {
 public:
  void SpawnUnit(Callback<> callback) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void StartSitAnimation(Callback<> callback) override;
  void GetInVehicle(PointToFollow& character) override;

 private:
  void SwingDoors(float angle);
  void SendToSeat(FollowerPlayer& soldier);

  /// The gunner, who waits that many metres lower down, and the seconds in which he rises.
  Ref<SceneObject> vehicleSoldier;
  float showSoldierAmplitude = 0;
  float showSoldierTime = 0;
  /// The way to the seats.
  std::vector<Ref<SceneObject>> transformsToSit;
  /// Seconds from one soldier to the next, and the real seconds after which one is inside in any case.
  float soldierDelayToSit = 0;
  float soldierDelayToHide = 0;
  /// They are hinged along their own z. A closed one has these local angles.
  std::vector<Ref<SceneObject>> leftDoors;
  std::vector<Ref<SceneObject>> rightDoors;
  Vec3 doorStartRotation = ZERO;
  float openDoorAngle = 0;
  float openDoorTime = 0;

  Vec3 startSoldierLocalPosition = ZERO;

  STEELHOLD_FIELDS(CarVehicleActivator, VehicleActivator, vehicleSoldier, showSoldierAmplitude,
                   showSoldierTime, transformsToSit, soldierDelayToSit, soldierDelayToHide, leftDoors,
                   rightDoors, doorStartRotation, openDoorAngle, openDoorTime)
};

/// Drops its vehicle without riders, who pop up when the squad gets on.
class MotorcycleVehicleActivator : public VehicleActivator {
 public:
  void SpawnUnit(Callback<> callback) override;

 protected:
  void WhenCreated() override;
  void GetInVehicle(PointToFollow& character) override;

 private:
  std::vector<Ref<SceneObject>> soldiersTransforms;
  AnimationInfo scaleSoldiersAnimationInfo;

  std::vector<Vec3> soldiersStartScales;

  STEELHOLD_FIELDS(MotorcycleVehicleActivator, VehicleActivator, soldiersTransforms,
                   scaleSoldiersAnimationInfo)
};

}  // namespace game
