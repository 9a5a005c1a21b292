#pragma once

#include <vector>

#include "engine/core/Enum.h"

namespace engine {

// clang-format off
STEELHOLD_ENUM(Ease, Linear,
               InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
               InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
               InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
               InBounce, OutBounce, InOutBounce);
// clang-format on

/// A function of time: a named ease over 0..1, or a Hermite spline through keys. It is clamped in time
/// and not in value. Content writes an ease's name, a constant, or keys: `[time, value]` (smooth) or
/// `[time, value, inTangent, outTangent]`.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  Curve(Ease ease = Ease::Linear) : ease(ease) {}  // NOLINT(google-explicit-constructor)
  explicit Curve(std::vector<Key> keys);
  /// Works out tangents that pass through the keys without overshooting them.
  static Curve Smooth(std::vector<Key> keys);

  float Evaluate(float time) const;
  /// Empty for a named ease.
  const std::vector<Key>& Keys() const { return keys; }

 private:
  Ease ease = Ease::Linear;
  std::vector<Key> keys;
};

}  // namespace engine
