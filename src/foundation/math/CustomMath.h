#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Headings about the vertical axis, in degrees from -180 to 180: 0 along +z and 90 along +x.
class CustomMath {
 public:
  static float YAngle(Vec3 point) { return Degrees(std::atan2(point.x, point.z)); }
  static float YAngleBetweenPoints(Vec3 begin, Vec3 end) { return YAngle(end - begin); }
};

/// A cell of a grid.
struct Coordinate {
  bool operator==(const Coordinate&) const = default;

  int x = 0;
  int y = 0;

  STEELHOLD_RECORD(Coordinate, x, y)
};

}  // namespace game
