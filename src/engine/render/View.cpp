#include "engine/render/View.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int side = 0; side < 6; side++) {
    const Vec4 plane = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
    planes[side] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(Vec3 centre, float radius) const {
  return std::all_of(planes.begin(), planes.end(),
                     [&](Vec4 plane) { return Dot(Vec3(plane), centre) + plane.w >= -radius; });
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
