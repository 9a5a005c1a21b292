/*
 * Walks a list of references once a frame and ticks what they point to. Removal only empties a
 * slot, and the sweep after the walk drops the empty ones.
 */
#include "foundation/timers/UpdateController.h"

namespace game {

STEELHOLD_REGISTER(UpdateController)

void UpdateController::AddObject(IUpdatableObject& updatedObject) {
  Instance().updatedObjects.emplace_back(updatedObject);
}

void UpdateController::RemoveObject(IUpdatableObject& updatedObject) {
  if (!IsInstanceExist()) return;
  auto& objects = Instance().updatedObjects;
  // Emptied and not erased, so that a walk in progress keeps its place.
  const auto place = std::find(objects.begin(), objects.end(), Ref<IUpdatableObject>(updatedObject));
  if (place != objects.end()) *place = nullptr;
}

void UpdateController::EachFrame() {
  // Additions go to the end, past the starting index, so this walk does not reach them.
  for (std::size_t i = updatedObjects.size(); i-- > 0;) {
    if (const Ref<IUpdatableObject> object = updatedObjects[i]) {
      Guarded(object.Identity(), [&] { object->UpdateObject(Time::Delta()); });
    }
  }
  std::erase_if(updatedObjects, [](const auto& object) { return !object; });
}

}  // namespace game
