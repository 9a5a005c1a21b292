#pragma once

#include <array>
#include <vector>

#include "foundation/math/BezierCurveHelper.h"

namespace game {

/// Points along a cubic Bezier curve, evenly spaced in its parameter, with both of its ends.
inline std::vector<Vec3> SampleArc(const std::array<Vec3, 4>& controls, int count) {
  std::vector<Vec3> points(std::max(count, 2));
  for (std::size_t i = 0; i < points.size(); i++) {
    const float time = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    points[i] = BezierCurveHelper::GetBezierPositionForTime(time, controls);
  }
  return points;
}

/// The waypoints of a `CubicBezier` path whose control points both lie `height` above its middle.
inline std::vector<Vec3> HopPath(Vec3 from, Vec3 to, float height) {
  const Vec3 control = (from + to) / 2.0f + UP * height;
  return {to, control, control};
}

}  // namespace game
