#pragma once

#include <span>

#include "foundation/Prelude.h"

namespace game {

/// Walks along points that are joined by straight segments.
class LinearMovement {
 public:
  static float AllPositionDistance(std::span<const Vec3> positions);
  /// Where a walker is after `time`, never beyond the last point; `index` is the point it is heading for.
  /// Throws when there are no points.
  static Vec3 PositionBytTime(std::span<const Vec3> positions, float time, float speed, int& index);
};

/// A level line described in content: an ellipse, a straight run from the first point, or a Bezier curve.
struct Lines {
  std::vector<Vec3> GetPositions() const;

  float yPosition = 0;
  bool isEllipse = false;
  Vec3 ellipsePosition = ZERO;
  /// The ellipse's two radii.
  float a = 0, b = 0;
  float rotationAngle = 0;
  std::vector<Vec3> beziePoints;
  bool useAngle = false;
  float magnitude = 0;
  /// Of the straight run, from +x towards +z.
  float angle = 0;
  /// Hundredths of the line between two samples.
  int step = 1;

  STEELHOLD_RECORD(Lines, yPosition, isEllipse, ellipsePosition, a, b, rotationAngle, beziePoints, useAngle,
                   magnitude, angle, step)
};

}  // namespace game
