#pragma once

#include <span>

#include "foundation/Prelude.h"

namespace game {

/// Evaluates Bezier curves of any order. The sampling functions throw for a step that is not above 0.
class BezierCurveHelper {
 public:
  /// A time above 1 counts as 1, and one below 0 extrapolates. No points give zero.
  static Vec3 GetBezierPositionForTime(float time, std::span<const Vec3> bezierPoints);
  /// Samples from the start until just past the end, so the end may be there twice.
  static std::vector<Vec3> GetPositionsByBeziePoints(std::span<const Vec3> beziePoints, float stepTime);
  /// Rounds one corner of a path. It ends where the next corner's rounding begins.
  static std::vector<Vec3> RoundLine(Vec3 centerPosition, Vec3 nextPosition, Vec3 previousPosition,
                                     float roundDistance, float roundStep);
};

}  // namespace game
