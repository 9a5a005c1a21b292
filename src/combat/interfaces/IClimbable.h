#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A unit that slopes and platforms lift to their own height.
class IClimbable {
 public:
  virtual ~IClimbable() = default;

  virtual Vec3 Position() const = 0;
  virtual void Climb(float height) = 0;
};

}  // namespace game
