#pragma once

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

}  // namespace engine
