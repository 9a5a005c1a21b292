#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A unit that walks, so that shooters can aim ahead of it.
class IMovableUnit {
 public:
  virtual ~IMovableUnit() = default;

  /// Metres per physics step.
  virtual float SpeedCoefficient() const = 0;
  /// Metres per second.
  virtual float Speed() const = 0;
  virtual bool IsMoving() const = 0;
  virtual Vec3 MoveDirection() const = 0;
};

}  // namespace game
