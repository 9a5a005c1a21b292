#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The x-y plane of a pose, and the way from the world back into it. The pose's z scale plays no part.
struct Surface2D {
  /// Empty when the plane has collapsed to a line or a point.
  static std::optional<Surface2D> Of(const Mat4& pose) {
    const Vec3 x(pose[0]), y(pose[1]), origin(pose[3]);
    const Vec3 normal = Cross(x, y);
    const float area = SqrLength(normal);
    if (area < 1e-24f) return std::nullopt;
    const Vec3 alongX = Cross(y, normal) / area, alongY = Cross(normal, x) / area;
    return Surface2D{{alongX, -Dot(alongX, origin)}, {alongY, -Dot(alongY, origin)}, origin, normal};
  }

  Vec2 ToLocal(Vec3 world) const { return {glm::dot(toX, Vec4(world, 1)), glm::dot(toY, Vec4(world, 1))}; }
  /// The plane in the world that gives a point the same distance as `line` does within the surface.
  Vec4 PlaneThrough(Vec3 line) const { return toX * line.x + toY * line.y + Vec4(0, 0, 0, line.z); }

  Vec4 toX, toY;
  Vec3 origin, normal;
};

}  // namespace engine
