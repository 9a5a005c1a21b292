#pragma once

#include "foundation/Prelude.h"

namespace game {

/// What pickups fly to.
class IResourceCollector {
 public:
  virtual ~IResourceCollector() = default;

  /// Where the collected amounts are shown.
  virtual SceneObject& RecoursesNotificationParent() const = 0;
  /// What a pickup of that amount is worth to this collector.
  virtual int MultiplyResourceAmount(int amount) const = 0;
};

}  // namespace game
