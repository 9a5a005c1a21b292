#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace playtest {

class Driver;

/// A thumb on the level's joystick. It stays down until it is lifted, since letting go pays at build places.
/// Where no touch reaches the joystick, steering does nothing.
class Thumb {
 public:
  explicit Thumb(Driver& driver) : driver(driver) {}

  /// Along the ground; a zero direction stands still.
  void Steer(engine::Vec3 direction);
  void Lift();

 private:
  bool TryPress();

  Driver& driver;
  /// Where it came down, while it is down.
  std::optional<engine::Vec2> origin;
};

}  // namespace playtest
