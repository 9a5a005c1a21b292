#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// The box around this one once it is moved.
  Bounds Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    const Vec3 centre(transform * Vec4(Centre(), 1));
    Vec3 reach;
    for (int axis = 0; axis < 3; axis++) reach += glm::abs(Vec3(transform[axis])) * (Size()[axis] / 2);
    return {centre - reach, centre + reach};
  }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return IsEmpty() ? ZERO : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? ZERO : max - min; }

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
