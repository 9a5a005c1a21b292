/*
 * Switches scenery on and off by the camera's bounds, and lets a close-up do the same around a
 * chosen point. Both ways go through Enter, Exit and IsEntered, so the close-up can tell what is
 * already on. It records only what it had to switch on itself, and goes through that record after
 * the delay.
 */
#include "battlefield/occlusion/DisabledByCameraObject.h"

#include "combat/interfaces/IDisabledByCameraObject.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Extensions.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(DisabledByCameraObject)
STEELHOLD_REGISTER(LocalCameraBoundsComponent)

void DisabledByCameraObject::Switch(bool isOn) {
  GameObjectExtensions::SetActive(triggeredObjects, isOn);
  for (const auto& visual : invokedObjects) {
    if (visual) isOn ? visual->Enable() : visual->Disable();
  }
  isEntered = isOn;
}

void LocalCameraBoundsComponent::EnableObjects(Vec3 overlapPosition) {
  if (const SaveBaseLevel* level = LevelManager::RunningLevel()) {
    for (const auto& wall : level->AllWalls()) Reveal(wall.Get());
  }
  for (const Collider* near : Physics::OverlapBox(overlapPosition, enableObjectsVisualHalfExtents,
                                                  NO_ROTATION, cameraBoundsLayerMask)) {
    // Walls handled above may turn up here again; Reveal passes over them as already entered, and
    // ignores colliders without the component. The default half extents of 10, 2.5 and 10 search a
    // box of 20 by 5 by 20.
    Reveal(near->GetComponent<ITriggeredByCameraBounds>());
  }
}

void LocalCameraBoundsComponent::Reveal(ITriggeredByCameraBounds* hidden) {
  if (!hidden || hidden->IsEntered()) return;
  hidden->Enter();
  objectsToEnable.emplace_back(hidden);
}

void LocalCameraBoundsComponent::DisableObjects(Callback<> callback) {
  After(delayToDisableObjects, this, [this, callback = std::move(callback)] {
    for (const auto& revealed : objectsToEnable) {
      // During the delay an object may have been destroyed or have left already, so both are
      // checked again.
      if (revealed && revealed->IsEntered()) revealed->Exit();
    }
    callback();
  });
}

}  // namespace game
