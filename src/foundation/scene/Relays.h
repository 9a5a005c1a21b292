#pragma once

// Components that pass their own object's callbacks on as events, so that an owner can listen to a child's
// collider or touch area.

#include "foundation/Prelude.h"

namespace game {

/// Reports the colliders that enter and leave the trigger on its object.
class TriggerCollisionChecker : public Component {
 public:
  Event<Collider&> OnEnter;
  Event<Collider&> OnExit;

 protected:
  void WhenTriggerEntered(Collider& other) override { OnEnter.Raise(other); }
  void WhenTriggerLeft(Collider& other) override { OnExit.Raise(other); }

  STEELHOLD_FIELDS(TriggerCollisionChecker, Component)
};

/// A relay that can switch its collider, which is the one on its object unless set.
class ColliderRelay : public Component {
 public:
  const Ref<Collider>& GetCollider() const { return mainCollider; }
  /// These do nothing without a collider.
  void Enable();
  void Disable();

 protected:
  void WhenLoaded() override;
  void WhenCreated() override { WhenLoaded(); }

 private:
  Ref<Collider> mainCollider;

  STEELHOLD_FIELDS(ColliderRelay, Component, mainCollider)
};

class LocalCollider : public ColliderRelay {
 public:
  Event<const Contact&> OnEnterCollision;

 protected:
  void WhenContactBegan(const Contact& contact) override { OnEnterCollision.Raise(contact); }

  STEELHOLD_FIELDS(LocalCollider, ColliderRelay)
};

class LocalTrigger : public ColliderRelay {
 public:
  /// With its own collider, then the other.
  Event<Collider&, Collider&> OnEnterTrigger;
  Event<Collider&, Collider&> OnExitTrigger;

 protected:
  void WhenTriggerEntered(Collider& other) override { OnEnterTrigger.Raise(*GetCollider(), other); }
  void WhenTriggerLeft(Collider& other) override { OnExitTrigger.Raise(*GetCollider(), other); }

  STEELHOLD_FIELDS(LocalTrigger, ColliderRelay)
};

class LocalTouchController : public Component {
 public:
  Event<> OnTouchDown;
  Event<> OnTouchUp;

 protected:
  void WhenPointerDown(const PointerEvent&) override { OnTouchDown.Raise(); }
  void WhenPointerUp(const PointerEvent&) override { OnTouchUp.Raise(); }

  STEELHOLD_FIELDS(LocalTouchController, Component)
};

/// Holds numbered lists of actions that content has bound. A clip of the animator at or below its object runs
/// one with the event `{call: InvokeEventByIndex, argument: <index>}`.
class EventsInvoker : public Component {
 public:
  /// An index that has no list does nothing.
  void InvokeEventByIndex(int index) const;

 protected:
  void WhenCreated() override;

 private:
  std::vector<std::vector<Action>> events;

  STEELHOLD_FIELDS(EventsInvoker, Component, events)
};

}  // namespace game
