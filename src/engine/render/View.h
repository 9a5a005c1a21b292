#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/render/Bounds.h"

namespace engine {

/// The space that a projection shows.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(Vec3 centre, float radius) const;
  bool Touches(const Bounds& box) const;

 private:
  using Lanes = FloatLanes;
  /// The planes' x, y, z and w, four planes side by side, with the last two planes again in the last two
  /// lanes.
  struct Across {
    Lanes x, y, z, w;
  };

  std::array<Vec4, 6> planes;
  std::array<Across, 2> across;
};

struct Lighting {
  /// For menus and portraits: the sun stands to the side, and there is no fog.
  static Lighting CloseUp();

  Vec3 towardsSun = Normalized(Vec3(-0.48f, 0.76f, -0.44f));
  /// Its alpha is how much of it covers the far distance.
  Color fog = CLEAR;
  bool hasShadows = true;
};

/// One look at the world: what a camera works out for a frame, and all that drawing knows of it.
struct View {
  /// `lensShift` moves the picture off its centre, in halves of its size.
  static View Perspective(Vec3 position, Quat rotation, Vec2 halfExtent, float nearPlane, float farPlane,
                          Vec2 lensShift = Vec2(0));

  Vec3 position;
  Quat rotation;
  Mat4 viewProjection;
  /// Half the width and height that it shows, one metre away.
  Vec2 halfExtent;
  Vec2 lensShift{0};
  LayerMask layers = LayerMask::All();
  Lighting lighting;
  /// Metres from the eye beyond which no shadow is drawn.
  float shadowDistance = 90;
};

}  // namespace engine
