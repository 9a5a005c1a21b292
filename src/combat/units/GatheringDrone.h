#pragma once

#include "combat/interfaces/IResourceCollector.h"
#include "combat/units/DronePropeller.h"
#include "engine/animation/AnimatorKey.h"

namespace game {

class Resource;
class UnitDataBehaviour;

/// A flying collector. It fetches the pickups that lie on the field, oldest first, pays more for them than
/// a soldier would, and goes back to where it started when there are none.
class GatheringDrone : public Component, public IResourceCollector {
 public:
  static constexpr AnimatorKey TAKE_OFF_KEY{"TakeOff"};

  void Initialize();
  /// One physics step, at its own height. It turns on the spot until it faces the point.
  void Move(Vec3 position);

  SceneObject& RecoursesNotificationParent() const override;
  int MultiplyResourceAmount(int amount) const override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override { Initialize(); }
  void EachFrame() override;
  void EachPhysicsStep() override;

 private:
  Ref<UnitDataBehaviour> unitDataBehaviour;
  float minYAngleDifferenceForStartMove = 7;
  float resourcesAmountMultiplayer = 0;
  /// Metres per second.
  float speed = 0;
  float rotationSpeed = 0;
  DronePropeller propeller;
  /// Degrees per second.
  float propellerRotationSpeed = 0;

  Ref<Resource> targetResource;
  Vec3 startPosition = ZERO;

  STEELHOLD_FIELDS(GatheringDrone, Component, unitDataBehaviour, minYAngleDifferenceForStartMove,
                   resourcesAmountMultiplayer, speed, rotationSpeed, propeller, propellerRotationSpeed)
};

}  // namespace game
