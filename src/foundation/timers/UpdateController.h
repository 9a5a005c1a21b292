#pragma once

#include "foundation/core/Singleton.h"

namespace game {

/// Something that `UpdateController` ticks. The class must also derive from `Tracked`, as components do.
class IUpdatableObject {
 public:
  /// `deltaTime` is seconds of game time.
  virtual void UpdateObject(float deltaTime) = 0;

 protected:
  ~IUpdatableObject() = default;
};

/// Ticks plain objects once a frame, the latest added first. It ends with its scene, and its list with it.
/// Any object may be added, removed or destroyed during a tick; one that is added waits for the next frame.
class UpdateController : public Singleton<UpdateController> {
 public:
  /// An object added twice is ticked twice.
  static void AddObject(IUpdatableObject& updatedObject);
  /// Removes one occurrence. An object that is destroyed leaves the list by itself.
  static void RemoveObject(IUpdatableObject& updatedObject);

 protected:
  void EachFrame() override;

 private:
  std::vector<Ref<IUpdatableObject>> updatedObjects;

  STEELHOLD_FIELDS(UpdateController, Singleton)
};

}  // namespace game
