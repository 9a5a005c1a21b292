#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Reflected.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;
struct Contact;
struct PointerEvent;

/// The hooks that cost something to deliver, so the engine notes which of them a class overrides.
// clang-format off
enum class Hook {
  PhysicsStep, Frame, AfterFrame,
  TriggerEntered, TriggerLeft, ContactBegan, ContactEnded,
  PointerDown, PointerUp, Clicked, DragBegan, Dragged, DragEnded, Scrolled,
};
// clang-format on

/// One behaviour of a scene object, which owns it. Override its hooks as protected members, and end the
/// class with `STEELHOLD_FIELDS`. What a hook throws is logged with the object's path, and the frame goes
/// on. Subscriptions, tweens and routines that it owns end with it, so it need not undo them.
class Component : public Reflected {
 public:
  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return isRunning; }

  // The look-ups of `SceneObject`, from this component's object.
  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParents() const {
    return object->GetComponentInParents<T>();
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::Active) const {
    return object->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return object->GetComponents<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
    return object->GetComponentsInChildren<T>(search);
  }

  /// This component as a `T`, one of its bases or interfaces, or null when it is none: what a dynamic_cast
  /// gives, at the cost of a table read. A component keeps the class that it was made as, and a `T` in it
  /// lies as far from it as in any other of that class, so each class is cast once for each `T`.
  template <class T>
  T* As();
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<const T>();
  }

  /// Runs its first step at once. It ends for good when the object is deactivated or destroyed, but not
  /// when this component is disabled. On an inactive object nothing happens.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Takes this component off its object at the end of the frame. `Object().Destroy()` destroys the object.
  void Remove();

  /// Leaves off `EachFrame` until `WakeFrames`, or until it is next enabled: for a component that has
  /// nothing to do each frame while it waits for something else to happen. Its other hooks still come.
  void RestFrames();
  /// A component that was resting runs `EachFrame` again from the next frame on.
  void WakeFrames();

  // For physics and the event system. These run a pending start hook first, and never throw.
  bool Handles(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1) != 0; }
  void Deliver(Hook hook, Collider& other);
  void Deliver(Hook hook, const Contact& contact);
  void Deliver(Hook hook, const PointerEvent& pointer);

 protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  /// Once, after its creator has returned and before its first frame, step or trigger event.
  virtual void WhenStarted() {}
  virtual void EachPhysicsStep() {}
  virtual void EachFrame() {}
  /// After the frame's routines, tweens, animators and cameras.
  virtual void AfterFrame() {}
  virtual void WhenDisabled() {}
  /// Only if it was created. `Ref`s to all that dies with it still hold.
  virtual void WhenDestroyed() {}
  virtual void WhenPaused(bool /*isPaused*/) {}
  virtual void WhenQuitting() {}

  // These reach disabled components too, as long as the object is active.
  virtual void WhenTriggerEntered(Collider& /*other*/) {}
  virtual void WhenTriggerLeft(Collider& /*other*/) {}
  virtual void WhenContactBegan(const Contact&) {}
  virtual void WhenContactEnded(const Contact&) {}

  virtual void WhenPointerDown(const PointerEvent&) {}
  virtual void WhenPointerUp(const PointerEvent&) {}
  virtual void WhenClicked(const PointerEvent&) {}
  virtual void WhenDragBegan(const PointerEvent&) {}
  virtual void WhenDragged(const PointerEvent&) {}
  virtual void WhenDragEnded(const PointerEvent&) {}
  virtual void WhenScrolled(const PointerEvent&) {}

  // For the engine's own components. These run on inactive objects too.
  /// The object, or one above it, has a new parent.
  virtual void WhenParentChanged() {}
  /// Before that, and only on the object that was itself moved.
  virtual void WhenReparented(Keep /*kept*/) {}
  virtual void WhenLayerChanged() {}
  /// Runs on a fresh copy once its whole tree is copied and placed, before any other hook.
  virtual void WhenCopied(const Component& /*source*/) {}

 private:
  friend class Cloner;
  friend class SceneObject;
  friend class World;
  friend struct ClassAccess;

  static constexpr int TICK_HOOKS = 3;

  SceneObject* object = nullptr;
  const ClassInfo* classInfo = nullptr;
  std::uint32_t hooks = 0;
  std::array<int, TICK_HOOKS> tickSlots{};
  bool isEnabled = true;
  bool isRunning = false;
  bool isCreated = false;
  bool isStarted = false;
  bool isFinished = false;
  bool hasRoutines = false;
  bool isResting = false;
};

template <class T>
constexpr std::uint32_t ClassAccess::HooksOf() {
  // A hook that no class between `T` and `Component` overrides is still a member of `Component`.
  constexpr auto isOwn = []<class Declarer, class... Args>(void (Declarer::*)(Args...)) {
    return !std::is_same_v<Declarer, Component>;
  };
  const bool overridden[] = {
      isOwn(&T::EachPhysicsStep),    isOwn(&T::EachFrame),       isOwn(&T::AfterFrame),
      isOwn(&T::WhenTriggerEntered), isOwn(&T::WhenTriggerLeft), isOwn(&T::WhenContactBegan),
      isOwn(&T::WhenContactEnded),   isOwn(&T::WhenPointerDown), isOwn(&T::WhenPointerUp),
      isOwn(&T::WhenClicked),        isOwn(&T::WhenDragBegan),   isOwn(&T::WhenDragged),
      isOwn(&T::WhenDragEnded),      isOwn(&T::WhenScrolled)};
  std::uint32_t hooks = 0;
  for (std::size_t i = 0; i < std::size(overridden); i++) hooks |= overridden[i] ? 1u << i : 0;
  return hooks;
}

/// The object of a component, or an object itself.
inline SceneObject& ObjectOf(const Component& component) { return component.Object(); }
inline SceneObject& ObjectOf(const SceneObject& object) { return const_cast<SceneObject&>(object); }

/// Copies the whole tree of a template or live object, given as the object or as a component on it, and
/// returns the same part of the copy. Created and enabled hooks have run when it returns.
///
///     Bullet& bullet = Instantiate(*bulletTemplate, {.position = muzzle, .rotation = aim});
template <class T>
T& Instantiate(const T& source, const Placement& placement = {}) {
  return static_cast<T&>(SceneObject::CopyTree(ObjectOf(source), source, placement));
}
/// The copy keeps the source's local pose under `parent`.
template <class T>
T& Instantiate(const T& source, SceneObject& parent) {
  return Instantiate(source, {.parent = &parent});
}

/// Every `T` on an active object of the loaded scenes, in hierarchy order. Slow: not for every frame.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (SceneObject* root : SceneObject::Roots()) {
    if (root->IsActive()) root->CollectComponents(found, Search::Active);
  }
  return found;
}

/// The first of `FindAll`, or null.
template <class T>
T* FindFirst() {
  for (SceneObject* root : SceneObject::Roots()) {
    if (T* found = root->IsActive() ? root->GetComponentInChildren<T>() : nullptr) return found;
  }
  return nullptr;
}

template <class T>
T* Component::As() {
  using Sought = std::remove_cv_t<T>;
  // A component made outside a scene has no class noted.
  if (!classInfo) return dynamic_cast<T*>(this);
  constexpr std::ptrdiff_t UNKNOWN = PTRDIFF_MAX, NONE = PTRDIFF_MIN;
  // For each class of component, how far its `T` lies from it.
  static std::vector<std::ptrdiff_t> offsets;
  if (classInfo->serial >= offsets.size()) offsets.resize(classInfo->serial + 1, UNKNOWN);
  std::ptrdiff_t& offset = offsets[classInfo->serial];
  char* const start = reinterpret_cast<char*>(this);
  if (offset == UNKNOWN) {
    Sought* const found = dynamic_cast<Sought*>(this);
    offset = found ? reinterpret_cast<char*>(found) - start : NONE;
  }
  return offset == NONE ? nullptr : reinterpret_cast<Sought*>(start + offset);
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components) {
    if (T* found = component->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> all;
  for (const auto& component : components) {
    if (T* found = component->As<T>()) all.emplace_back(found);
  }
  return all;
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& all, Search search) const {
  for (const auto& component : components) {
    if (T* found = component->As<T>()) all.emplace_back(found);
  }
  for (const SceneObject* child : children) {
    if (child->isActiveSelf || search == Search::All) child->CollectComponents(all, search);
  }
}

}  // namespace engine
