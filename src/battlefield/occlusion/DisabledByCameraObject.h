#pragma once

#include "combat/interfaces/ITriggeredByCameraBounds.h"
#include "foundation/Prelude.h"

namespace game {

class IDisabledByCameraObject;

/// Keeps objects and visuals switched off until the camera's bounds touch a collider on its own object.
class DisabledByCameraObject : public Component, public ITriggeredByCameraBounds {
 public:
  void Enter() override { Switch(true); }
  void Exit() override { Switch(false); }
  bool IsEntered() const override { return isEntered; }

 protected:
  void WhenCreated() override { Exit(); }

 private:
  void Switch(bool isOn);

  std::vector<Ref<SceneObject>> triggeredObjects;
  std::vector<Ref<IDisabledByCameraObject>> invokedObjects;

  bool isEntered = false;

  STEELHOLD_FIELDS(DisabledByCameraObject, Component, triggeredObjects, invokedObjects)
};

/// Stands in for the camera's bounds during a close-up: switches on the level's walls and whatever is hidden
/// around a point, and later switches off again only what it has switched on.
class LocalCameraBoundsComponent : public Component {
 public:
  void EnableObjects(Vec3 overlapPosition);
  /// After `delayToDisableObjects` seconds of game time.
  void DisableObjects(Callback<> callback = {});

 private:
  void Reveal(ITriggeredByCameraBounds* hidden);

  Vec3 enableObjectsVisualHalfExtents{10, 2.5f, 10};
  LayerMask cameraBoundsLayerMask;
  float delayToDisableObjects = 0;

  std::vector<Ref<ITriggeredByCameraBounds>> objectsToEnable;

  STEELHOLD_FIELDS(LocalCameraBoundsComponent, Component, enableObjectsVisualHalfExtents,
                   cameraBoundsLayerMask, delayToDisableObjects)
};

}  // namespace game
