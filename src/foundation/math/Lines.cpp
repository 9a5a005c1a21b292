/*
 * Samples a line's shape, an ellipse, a straight run or a Bezier curve, into points at one height,
 * and measures or walks a list of points at a constant speed. The ellipse takes precedence over
 * the straight run, and the curve is what remains.
 */
#include "foundation/math/Lines.h"

#include "foundation/core/Extensions.h"
#include "foundation/math/BezierCurveHelper.h"

namespace game {
namespace {

constexpr int WHOLE_LINE = 100;

Vec3 PointAt(const Lines& line, float share) {
  if (line.isEllipse) {
    // A share of 0.25 is a quarter turn and gives (0, 0, b) before the rotation.
    const Vec3 onRim(std::cos(share * 2 * PI) * line.a, 0, std::sin(share * 2 * PI) * line.b);
    return line.ellipsePosition + Extensions::RotatePointByYAxis(onRim, Radians(line.rotationAngle));
  }
  if (line.useAngle) {
    return line.beziePoints.at(0) +
           Extensions::RotatePointByYAxis(RIGHT * line.magnitude * share, Radians(line.angle));
  }
  return BezierCurveHelper::GetBezierPositionForTime(share, line.beziePoints);
}

}  // namespace

float LinearMovement::AllPositionDistance(std::span<const Vec3> positions) {
  float length = 0;
  for (std::size_t i = 1; i < positions.size(); i++) length += Distance(positions[i - 1], positions[i]);
  return length;
}

// Sets index to the end of the segment reached. With points at x = 0, 10 and 20, time 3 and speed
// 5, 15 units are to go: the first segment uses 10, and the result is x = 15 with index 2.
Vec3 LinearMovement::PositionBytTime(std::span<const Vec3> positions, float time, float speed, int& index) {
  if (positions.empty()) throw std::invalid_argument("a path needs a point");
  index = 0;
  if (time <= 0) return positions.front();
  float left = time * speed;
  while (index + 1 < std::ssize(positions)) {
    const Vec3& from = positions[index++];
    const Vec3 segment = positions[index] - from;
    // Something is still left here after each full segment, so a repeated point is passed over and
    // its zero length is not normalized.
    if (Length(segment) >= left) return from + Normalized(segment) * left;
    left -= Length(segment);
  }
  return positions.back();
}

std::vector<Vec3> Lines::GetPositions() const {
  // A stride below 1 would keep the loop from ending.
  const int stride = std::max(step, 1);
  // A straight run takes its last stride even when that passes the end.
  const int last = !isEllipse && useAngle ? WHOLE_LINE + stride - 1 : WHOLE_LINE;
  std::vector<Vec3> positions;
  // With a step of 30 a straight run takes 0, 30, 60, 90 and 120, while the other shapes stop at
  // 90.
  for (int k = 0; k <= last; k += stride) {
    const Vec3 point = PointAt(*this, static_cast<float>(k) / WHOLE_LINE);
    // The shape's own height is dropped in favour of yPosition.
    positions.emplace_back(point.x, yPosition, point.z);
  }
  return positions;
}

}  // namespace game
