#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

/// The components of one kind that a module advances every frame, in the order they were first enabled.
/// One that is switched off or destroyed drops out by itself, so they may come and go during a pass.
/// `T` has `Advance(seconds)`, `UsesRealTime()` and a flag `isListed` that belongs to this list.
template <class T>
class RunningList {
 public:
  void Add(T& component) {
    if (!std::exchange(component.isListed, true)) components.emplace_back(component);
  }

  void AdvanceAll() {
    // By index: advancing one may add another.
    for (std::size_t i = 0; i < components.size(); i++) {
      T* component = components[i].Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      Guarded(component->Identity(),
              [&] { component->Advance(component->UsesRealTime() ? Time::RealDelta() : Time::Delta()); });
    }
    std::erase_if(components, [](const Ref<T>& component) {
      if (component) component->isListed = component->IsActiveAndEnabled();
      return !component || !component->isListed;
    });
  }

 private:
  std::vector<Ref<T>> components;
};

/// Like `RunningList`, for components that know when they next have something to do. `Advance(seconds)`
/// gives how many seconds may go by before it is called again, 0 for the next frame; until then the list
/// passes it over without looking at it, and then it is given all the time that went by. `Wake` catches it
/// up at once and has it called in the next pass, for when it is about to change what it would do.
/// `Remove` drops it, and a component does that as it is switched off or goes. `T` has a `listSlot` that
/// belongs to this list, -1 while it is not listed. Unlike `RunningList`, it keeps no order.
template <class T>
class WakingList {
 public:
  void Add(T& component) {
    if (component.listSlot >= 0) return Wake(component);
    component.listSlot = static_cast<int>(entries.size());
    entries.push_back({&component, -INFINITY, NAN, component.UsesRealTime()});
  }

  void Wake(T& component) {
    if (component.listSlot < 0) return;
    Entry& entry = entries[component.listSlot];
    if (entry.wakeAt == -INFINITY) return;
    const double clock = ClockOf(entry);
    if (clock > entry.visited) component.Advance(static_cast<float>(clock - entry.visited));
    entry.visited = clock;
    entry.wakeAt = -INFINITY;
  }

  void Remove(T& component) {
    if (component.listSlot < 0) return;
    entries[component.listSlot].component = nullptr;
    gaps.push_back(component.listSlot);
    component.listSlot = -1;
  }

  void AdvanceAll() {
    gameClock += Time::Delta();
    realClock += Time::RealDelta();
    // By index: advancing one may add another.
    for (std::size_t i = 0; i < entries.size(); i++) {
      if (!entries[i].component || ClockOf(entries[i]) < entries[i].wakeAt) continue;
      T* component = entries[i].component;
      const bool onRealTime = component->UsesRealTime();
      const double clock = onRealTime ? realClock : gameClock;
      const float delta = onRealTime ? Time::RealDelta() : Time::Delta();
      const double visited = entries[i].visited;
      const float seconds = std::isnan(visited) || onRealTime != entries[i].onRealTime
                                ? delta
                                : static_cast<float>(clock - visited);
      float wait = 0;
      Guarded(component->Identity(), [&] { wait = component->Advance(seconds); });
      if (!entries[i].component) continue;
      entries[i].onRealTime = onRealTime;
      entries[i].visited = clock;
      entries[i].wakeAt = wait > 0 ? clock + wait : -INFINITY;
    }
    FillGaps();
  }

 private:
  struct Entry {
    T* component;
    /// On its own clock.
    double wakeAt, visited;
    bool onRealTime;
  };

  double ClockOf(const Entry& entry) const { return entry.onRealTime ? realClock : gameClock; }

  /// With the last ones, so that only those that move are looked at; the order is not kept.
  void FillGaps() {
    std::sort(gaps.begin(), gaps.end(), std::greater());
    for (const int gap : gaps) {
      while (!entries.empty() && !entries.back().component) entries.pop_back();
      if (gap >= std::ssize(entries)) continue;
      entries[gap] = entries.back();
      entries[gap].component->listSlot = gap;
      entries.pop_back();
    }
    gaps.clear();
  }

  std::vector<Entry> entries;
  std::vector<int> gaps;
  double gameClock = 0, realClock = 0;
};

}  // namespace engine
