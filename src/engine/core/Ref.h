#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Tracked;

/// Names one tracked thing for good: it stays unique after that thing has died. Ids order by age.
struct Id {
  std::uint32_t serial = 0;
  std::uint32_t slot = 0;

  bool IsAlive() const { return slots[slot].serial == serial; }
  bool IsEmpty() const { return serial == 0; }
  Tracked* Get() const { return IsAlive() ? slots[slot].tracked : nullptr; }
  /// Asks for what `IsAlive` reads without waiting for it, ahead of a loop over many handles.
  void FetchAhead() const { __builtin_prefetch(slots + slot); }
  auto operator<=>(const Id&) const = default;

 private:
  friend class Tracked;
  friend struct SlotTable;
  struct Slot {
    std::uint32_t serial;
    Tracked* tracked;
  };
  static Slot* slots;
};

/// Base of whatever a `Ref` can point at and a callback can be owned by: objects, components, assets,
/// and any plain class that subscribes or starts tweens. A copy is a new thing with its own id.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Retire(); }

  Id Identity() const { return id; }

 protected:
  /// Ends every handle ahead of the destructor.
  void Retire();

 private:
  Id id;
};

[[noreturn]] void ThrowAbsent(Id id);

/// The id of a tracked thing, also when it is seen through one of its interfaces.
template <class T>
Id IdentityOf(const T& thing) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return static_cast<const Tracked&>(thing).Identity();
  } else {
    return dynamic_cast<const Tracked&>(thing).Identity();
  }
}

/// A weak handle to a tracked thing or an interface of one. After that has died it tests false but keeps
/// its identity, so it still serves as a key. Using a dead or empty one throws. `T` may be incomplete.
template <class T>
class Ref {
 public:
  Ref() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  Ref(std::nullptr_t) {}
  Ref(T* thing) : pointer(thing), id(thing ? IdentityOf(*thing) : Id{}) {}
  Ref(T& thing) : Ref(&thing) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : pointer(other.Get()), id(other.Identity()) {}
  // NOLINTEND(google-explicit-constructor)

  explicit operator bool() const { return id.IsAlive(); }
  /// Null when absent.
  T* Get() const { return id.IsAlive() ? pointer : nullptr; }
  T* operator->() const {
    if (!id.IsAlive()) [[unlikely]]
      ThrowAbsent(id);
    return pointer;
  }
  T& operator*() const { return *operator->(); }
  /// Null when absent or not a `U`.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  Id Identity() const { return id; }
  /// Where the thing was when the handle was made: a hint for fetching it ahead, never to be read through.
  const void* Address() const { return pointer; }
  bool operator==(const Ref& other) const { return id == other.id; }
  bool operator<(const Ref& other) const { return id < other.id; }

 private:
  T* pointer = nullptr;
  Id id;
};

/// Who a callback, subscription or tween belongs to: it is dropped when its owner dies. Pass `this`,
/// any tracked thing, or a `Ref` to one.
class Owner {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  Owner(const Tracked* owner) : id(owner ? owner->Identity() : Id{}) {}
  Owner(const Tracked& owner) : id(owner.Identity()) {}
  template <class T>
  Owner(const Ref<T>& owner) : id(owner.Identity()) {}
  // NOLINTEND(google-explicit-constructor)
  Owner(std::nullptr_t) = delete;

  /// For what must outlive its maker. Such a callback captures only values and `Ref`s.
  static Owner Application();

  Id Identity() const { return id; }

 private:
  Id id;
};

/// Logs the exception being handled, with the path of the object that `where` names, if it has one.
void LogCaughtException(Id where);

/// The net around every entry into game code: an exception is logged and the frame goes on.
template <class Function>
bool Guarded(Id where, Function&& function) {
  try {
    function();
    return true;
  } catch (...) {
    LogCaughtException(where);
    return false;
  }
}

}  // namespace engine
