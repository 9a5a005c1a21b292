#include "engine/render/View.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

/// Whether the ball touches every plane of the projection, one plane at a time.
bool TouchesOneByOne(const Mat4& viewProjection, Vec3 centre, float radius) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int side = 0; side < 6; side++) {
    Vec4 plane = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
    plane = plane / Length(Vec3(plane));
    if (!(Dot(Vec3(plane), centre) + plane.w >= -radius)) return false;
  }
  return true;
}

TEST(FrustumTest, ABallTouchesTheViewWhereTestingOnePlaneAtATimeFindsItDoes) {
  const View perspective = View::Perspective({1, 40, -30}, AngleAxis(50, RIGHT), {0.55f, 0.98f}, 1, 120);
  const Mat4 sun = ComposeMatrix({0.1f, -0.2f, 0.3f}, AngleAxis(-35, UP), {0.04f, 0.05f, 0.03f});
  std::uint32_t seed = 7;
  const auto next = [&seed](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (const Mat4& viewProjection : {perspective.viewProjection, sun}) {
    const Frustum frustum(viewProjection);
    int touching = 0, apart = 0;
    for (int i = 0; i < 20000; i++) {
      // Half of them are put on a plane of the view, as near as rounding allows, with no radius.
      Vec3 centre(next(-60, 60), next(-40, 40), next(-60, 80));
      float radius = next(0, 6);
      if (i % 2 == 0) {
        Vec4 plane = glm::transpose(viewProjection)[3] +
                     glm::transpose(viewProjection)[i / 2 % 3] * (i % 4 == 0 ? 1.0f : -1.0f);
        plane = plane / Length(Vec3(plane));
        centre -= Vec3(plane) * (Dot(Vec3(plane), centre) + plane.w);
        radius = 0;
      }
      const bool expected = TouchesOneByOne(viewProjection, centre, radius);
      ASSERT_EQ(frustum.Touches(centre, radius), expected) << i;
      (expected ? touching : apart)++;
    }
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
    // Not a number touches nothing.
    EXPECT_FALSE(frustum.Touches(Vec3(NAN), 1));
    EXPECT_FALSE(frustum.Touches(ZERO, NAN));
  }
}

}  // namespace
}  // namespace engine
