#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps copies of templates for reuse. It grows on demand, and ends with its instances at a single scene
/// load. A return resets nothing: fields, tweens and subscriptions survive, and the start hook does not
/// run again. Templates and instances are given as the object or as a component on its root.
class Pool {
 public:
  /// Makes copies ahead until there are `count`. They run no hook until first taken.
  template <class T>
  static void Prepare(const T& source, int count) {
    PrepareObjects(ObjectOf(source), count);
  }
  /// Whether that template has been prepared or taken.
  template <class T>
  static bool Holds(const T& source) {
    return HoldsObject(ObjectOf(source));
  }
  /// An active instance. Its pose and parent are set before it is activated; its scale is the template's.
  template <class T>
  static T& Take(const T& source, const Placement& placement = {}) {
    return static_cast<T&>(TakePart(ObjectOf(source), source, placement));
  }
  /// Deactivates the instance and moves it under the pool. False, and nothing happens, for one that is
  /// already back or is not the pool's.
  template <class T>
  static bool Return(T& instance) {
    return ReturnObject(ObjectOf(instance));
  }
  /// Returns every instance that is out.
  static void ReturnAll();

 private:
  static void PrepareObjects(const SceneObject& source, int count);
  static bool HoldsObject(const SceneObject& source);
  static Tracked& TakePart(const SceneObject& source, const Tracked& part, const Placement& placement);
  static bool ReturnObject(SceneObject& instance);
};

/// A handle to this very spawn of a pooled thing: unlike a `Ref`, it ends when that goes back to the pool.
template <class T>
class SpawnRef {
 public:
  SpawnRef() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  SpawnRef(T* thing) {
    if (thing) *this = SpawnRef(*thing);
  }
  SpawnRef(T& thing) : ref(thing), object(&ObjectOf(thing)), spawn(object->SpawnCount()) {}
  // NOLINTEND(google-explicit-constructor)

  explicit operator bool() const { return ref && object->SpawnCount() == spawn; }
  T* Get() const { return *this ? ref.Get() : nullptr; }
  T* operator->() const {
    if (!*this) ThrowAbsent(ref.Identity());
    return ref.Get();
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const SpawnRef& other) const { return ref == other.ref && spawn == other.spawn; }

 private:
  Ref<T> ref;
  const SceneObject* object = nullptr;
  int spawn = 0;
};

}  // namespace engine
