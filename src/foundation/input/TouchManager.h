#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class EventSystem;
}

namespace game {

/// The input lock. Anything may lock the interface in its own name, and input comes back when every owner
/// has released it. It is a set, not a count: locking twice needs one release. An owner that dies without
/// releasing keeps the lock. Each new manager starts unlocked, and without an event system it does nothing.
class TouchManager : public Singleton<TouchManager> {
 public:
  /// Asks for the developer window.
  static inline GlobalEvent<> OnDebug;

  static void DisableInput(Owner who);
  static void EnableInput(Owner who);

 protected:
  void WhenCreated() override;

 private:
  static inline Global<std::vector<Id>> disableObjects;

  /// The first in the loaded scenes unless set.
  Ref<EventSystem> mainEventSystem;

  STEELHOLD_FIELDS(TouchManager, Singleton, mainEventSystem)
};

}  // namespace game
