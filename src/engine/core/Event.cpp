/*
 * Keeps an event's handlers and calls them with type-erased arguments. The table is made on the
 * first subscription, and each raise holds its own share of it. Dropping a handler clears its
 * owner, which makes Call skip it and lets Sweep erase it once no raise is running. Handlers whose
 * owners have died go the same way.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <vector>

#include "engine/core/Global.h"

namespace engine {

/// Shared with each raise in progress, so a handler may destroy the event. While one is in progress a
/// dropped handler only loses its owner, since it may be the one that is running.
struct EventBase::Handlers {
  struct Handler {
    Id owner;
    Subscription subscription;
    MethodKey method;
    std::function<void(void*)> call;
  };

  template <class Predicate>
  void DropIf(Predicate matches) {
    for (const auto& handler : list) {
      if (matches(*handler)) handler->owner = {};
    }
    Sweep();
  }

  void Sweep() {
    // Erasing waits for the outermost raise to end, since nested raises index the same list.
    if (raises == 0) std::erase_if(list, [](const auto& handler) { return !handler->owner.IsAlive(); });
  }

  // Held by pointer, so that growing the list from inside a handler does not move the function
  // that is running.
  std::vector<std::unique_ptr<Handler>> list;
  std::uint32_t lastSubscription = 0;
  int raises = 0;
};

// A raise in progress keeps the table alive, so what is left in it must be marked dead or it would
// still be called.
EventBase::~EventBase() { Clear(); }

void EventBase::Unsubscribe(Owner owner) {
  if (handlers) handlers->DropIf([&](const auto& handler) { return handler.owner == owner.Identity(); });
}

void EventBase::Unsubscribe(Subscription subscription) {
  if (handlers) handlers->DropIf([&](const auto& handler) { return handler.subscription == subscription; });
}

void EventBase::Drop(Id owner, MethodKey method) {
  if (!handlers) return;
  handlers->DropIf([&](const auto& handler) { return handler.owner == owner && handler.method == method; });
}

void EventBase::Clear() {
  if (handlers) handlers->DropIf([](const auto&) { return true; });
}

bool EventBase::HasSubscribers() const {
  return handlers && std::any_of(handlers->list.begin(), handlers->list.end(),
                                 [](const auto& handler) { return handler->owner.IsAlive(); });
}

Subscription EventBase::Add(Id owner, MethodKey method, std::function<void(void*)> handler) {
  if (!owner.IsAlive()) return Subscription::None;
  if (!handlers) {
    handlers = std::make_shared<Handlers>();
    if (isGlobal)
      AtApplicationEnd([](void* event) { static_cast<EventBase*>(event)->handlers.reset(); }, this);
  }
  // Sweeping just before the vector would grow keeps dead handlers from piling up on an event that
  // is seldom raised.
  if (handlers->list.size() == handlers->list.capacity()) handlers->Sweep();
  // Counts from 1, since 0 is Subscription::None.
  const Subscription subscription{++handlers->lastSubscription};
  handlers->list.push_back(std::make_unique<Handlers::Handler>(
      Handlers::Handler{owner, subscription, method, std::move(handler)}));
  return subscription;
}

void EventBase::Call(void* arguments) const {
  if (!handlers) return;
  // A destructor restores the count even when a handler throws; otherwise nothing would be swept
  // again.
  struct Raising {
    ~Raising() {
      held->raises--;
      held->Sweep();
    }
    std::shared_ptr<Handlers> held;
  } raising{handlers};
  raising.held->raises++;

  const auto& list = raising.held->list;
  for (std::size_t i = 0, count = list.size(); i < count; i++) {
    if (list[i]->owner.IsAlive()) list[i]->call(arguments);
  }
}

}  // namespace engine
