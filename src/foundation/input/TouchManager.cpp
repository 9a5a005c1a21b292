/*
 * Keeps the event system off while at least one owner is listed as holding the lock.
 */
#include "foundation/input/TouchManager.h"

#include "engine/ui/EventSystem.h"

namespace game {

STEELHOLD_REGISTER(TouchManager)

void TouchManager::DisableInput(Owner who) {
  const Ref<EventSystem> eventSystem = Instance().mainEventSystem;
  if (!eventSystem) return;
  // Removing first keeps an owner listed once, so a single release is enough after two locks.
  std::erase(*disableObjects, who.Identity());
  disableObjects->push_back(who.Identity());
  eventSystem->SetEnabled(false);
}

void TouchManager::EnableInput(Owner who) {
  const Ref<EventSystem> eventSystem = Instance().mainEventSystem;
  // A release by an owner that holds no lock leaves the event system as it is.
  if (eventSystem && std::erase(*disableObjects, who.Identity()) > 0) {
    eventSystem->SetEnabled(disableObjects->empty());
  }
}

void TouchManager::WhenCreated() {
  // The list is static and would carry an earlier manager's locks into this one.
  disableObjects->clear();
  if (!mainEventSystem) mainEventSystem = FindFirst<EventSystem>();
}

}  // namespace game
