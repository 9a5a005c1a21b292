#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/Ref.h"

namespace engine {

/// A stored call that does nothing when it is empty or its owner has died. The function may leave out
/// all the arguments.
///
///     window.Hide({this, [this] { Continue(); }});
///     window.Hide({this, &Tutorial::Continue});
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Callback(Owner owner, Function call)
      : owner(owner.Identity()) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      function = std::move(call);
    } else {
      function = [call = std::move(call)](Args...) mutable { call(); };
    }
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* self, Method method)
      : owner(IdentityOf(*self)) {
    function = [self, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (self->*method)(std::forward<Args>(args)...);
      } else {
        (self->*method)();
      }
    };
  }

  explicit operator bool() const { return owner.IsAlive(); }
  Id OwnerId() const { return owner; }

  /// Calls a copy, so the function may replace or destroy this callback.
  void operator()(Args... args) const {
    if (!owner.IsAlive()) return;
    const auto copy = function;
    copy(std::forward<Args>(args)...);
  }

 private:
  template <class...>
  friend class Event;

  Id owner;
  std::function<void(Args...)> function;
};

/// Names one subscription of one event.
enum class Subscription : std::uint32_t { None };

/// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  constexpr EventBase() = default;
  /// Subscriptions belong to one event: a copy starts with none.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase();

  /// Drops all of this owner's handlers.
  void Unsubscribe(Owner owner);
  void Unsubscribe(Subscription subscription);
  /// Drops the handlers that were subscribed as this method of this object.
  template <class T, class Method>
  void Unsubscribe(T* self, Method method) {
    Drop(IdentityOf(*self), std::bit_cast<MethodKey>(method));
  }
  void Clear();
  bool HasSubscribers() const;

 protected:
  using MethodKey = std::array<std::uintptr_t, 2>;

  Subscription Add(Id owner, MethodKey method, std::function<void(void*)> handler);
  void Call(void* arguments) const;

  bool isGlobal = false;

 private:
  struct Handlers;
  void Drop(Id owner, MethodKey method);

  std::shared_ptr<Handlers> handlers;
};

/// Calls its handlers at once, in subscription order. It is re-entrant: a handler added meanwhile waits
/// for the next raise, and one removed or dead before its turn is skipped. A subscription ends by itself
/// when its owner or the event dies. A handler may leave out all the arguments.
template <class... Args>
class Event : public EventBase {
 public:
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Subscription
      Subscribe(Owner owner, Function handler) {
    return Add(Callback<Args...>(owner, std::move(handler)), {});
  }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Subscription Subscribe(T* self, Method method) {
    return Add(Callback<Args...>(self, method), std::bit_cast<MethodKey>(method));
  }
  Subscription Subscribe(Callback<Args...> callback) { return Add(std::move(callback), {}); }

  void Raise(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    Call(&arguments);
  }

 private:
  Subscription Add(Callback<Args...> callback, MethodKey method) {
    return EventBase::Add(callback.owner, method, [function = std::move(callback.function)](void* arguments) {
      std::apply(function, *static_cast<std::tuple<Args&...>*>(arguments));
    });
  }
};

/// A class-wide event, which forgets its handlers when the application ends:
///
///     static inline GlobalEvent<int> OnWaveCompleted;
template <class... Args>
class GlobalEvent : public Event<Args...> {
 public:
  constexpr GlobalEvent() { this->isGlobal = true; }
};

}  // namespace engine
