/*
 * Switches a relay's collider on and off, and turns events from animation clips into runs of
 * numbered action lists. The collider is looked up on the relay's object and the animator at or
 * below the invoker's; without one, the code does nothing.
 */
#include "foundation/scene/Relays.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace game {

STEELHOLD_REGISTER(TriggerCollisionChecker)
STEELHOLD_REGISTER(ColliderRelay)
STEELHOLD_REGISTER(LocalCollider)
STEELHOLD_REGISTER(LocalTrigger)
STEELHOLD_REGISTER(LocalTouchController)
STEELHOLD_REGISTER(EventsInvoker)

void ColliderRelay::Enable() {
  if (mainCollider) mainCollider->SetEnabled(true);
}

void ColliderRelay::Disable() {
  if (mainCollider) mainCollider->SetEnabled(false);
}

void ColliderRelay::WhenLoaded() {
  // This runs on creation as well as on loading, and the test keeps a collider that is already
  // set.
  if (!mainCollider) mainCollider = GetComponent<Collider>();
}

void EventsInvoker::InvokeEventByIndex(int index) const {
  if (index >= 0 && index < std::ssize(events)) InvokeAll(events[index]);
}

void EventsInvoker::WhenCreated() {
  auto* animator = GetComponentInChildren<Animator>(Search::All);
  if (!animator) return;
  animator->OnClipEvent.Subscribe(this, [this](const ClipEvent& event) {
    // Clip events that name another call are ignored.
    if (event.call == "InvokeEventByIndex") InvokeEventByIndex(event.argument);
  });
}

}  // namespace game
