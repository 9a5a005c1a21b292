#include "engine/render/View.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int side = 0; side < 6; side++) {
    const Vec4 plane = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
    planes[side] = plane / Length(Vec3(plane));
  }
  for (int lane = 0; lane < 8; lane++) {
    const Vec4& plane = planes[lane < 6 ? lane : lane - 2];
    Across& four = across[lane / 4];
    four.x[lane % 4] = plane.x, four.y[lane % 4] = plane.y, four.z[lane % 4] = plane.z;
    four.w[lane % 4] = plane.w;
  }
}

// Every plane is tested as `Dot(Vec3(plane), centre) + plane.w >= -radius` would test it, by the same
// operations in the same order, four planes at a time: a battle's draw list asks this of every model and
// particle, and one plane at a time it cost 0.09 M instructions more of a frame at 200 enemies.
bool Frustum::Touches(Vec3 centre, float radius) const {
  const auto spread = [](float value) { return Lanes{value, value, value, value}; };
  const Lanes x = spread(centre.x), y = spread(centre.y), z = spread(centre.z), least = spread(-radius);
  const auto isInside = [&](const Across& four) {
    return ((four.x * x + four.y * y) + four.z * z) + four.w >= least;
  };
  const auto inside = isInside(across[0]) & isInside(across[1]);
  return (inside[0] & inside[1] & inside[2] & inside[3]) != 0;
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 centre = box.Centre(), reach = box.Size() / 2.0f;
  return std::all_of(planes.begin(), planes.end(), [&](Vec4 plane) {
    return Dot(Vec3(plane), centre) + plane.w >= -Dot(glm::abs(Vec3(plane)), reach);
  });
}

Lighting Lighting::CloseUp() { return {.towardsSun = AngleAxis(-60, UP) * Lighting().towardsSun}; }

View View::Perspective(Vec3 position, Quat rotation, Vec2 halfExtent, float nearPlane, float farPlane,
                       Vec2 lensShift) {
  Mat4 projection(0);
  projection[0][0] = 1 / halfExtent.x;
  projection[1][1] = 1 / halfExtent.y;
  projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  projection[2][3] = 1;
  projection[2][0] = lensShift.x;
  projection[2][1] = lensShift.y;
  projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  const Quat turnBack = Inverse(rotation);
  return {position, rotation, projection * ComposeMatrix(turnBack * -position, turnBack, ONE), halfExtent,
          lensShift};
}

}  // namespace engine
