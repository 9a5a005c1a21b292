/*
 * Makes boxes, lathed solids and prisms out of flat faces or smooth sheets and appends them to a
 * mesh. The shapes work out corners in their own space, and pass them through FaceAwayFrom where
 * the winding is not known, or straight to Face where it is. AddVertex then applies the transform
 * and AddTriangle writes the indices, so mirroring and triangles without area are dealt with in
 * one place. Vertices must be added before the triangles that name them, as AddTriangle reads
 * their moved positions.
 */
#include "engine/render/models/ShapeBuilder.h"

namespace engine {
namespace {

// Compared with the length of what AreaOf gives, so with twice the area.
constexpr float NO_AREA = 1e-8f;

/// Corners lie half a side away from +z, so that a flat side faces forwards.
Vec3 Swept(Vec2 point, int corner, int sides) {
  // The remainder makes the corner after the last equal the first exactly, which closes the seam.
  // Four sides put corners at 45, 135, 225 and 315 degrees, so the side between the last and the
  // first faces +z.
  const float angle = (static_cast<float>(corner % sides) + 0.5f) * 2 * PI / static_cast<float>(sides);
  return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

/// Twice the area, along the normal.
Vec3 AreaOf(std::span<const Vec3> corners) {
  Vec3 area;
  for (std::size_t i = 2; i < corners.size(); i++)
    area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return area;
}

// A profile that rises from (1, 0) to (1, 2) gives (1, 0), away from the axis.
Vec2 OutwardsOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

}  // namespace

ShapeBuilder::ShapeBuilder(MeshData& mesh, const Mat4& transform, const MeshVertex& style)
    : mesh(mesh), transform(transform), isMirrored(glm::determinant(transform) < 0), style(style) {
  // Cofactors turn normals rightly under uneven scales, and exist even where an inverse does not.
  for (int axis = 0; axis < 3; axis++) {
    // The cross product of mirrored axes points the wrong way round, so its sign is turned back
    // below. Otherwise a mirrored part would be lit from inside.
    const Vec3 across = Cross(Vec3(transform[(axis + 1) % 3]), Vec3(transform[(axis + 2) % 3]));
    normalTransform[axis] = Vec4(isMirrored ? -across : across, 0);
  }
}

void ShapeBuilder::Box(Vec3 size, float bevel, Vec2 taper) {
  // Each corner of the box splits into three points, one on each face that meets there.
  const auto pointOf = [&](Vec3 corner, int face) {
    // The corner is drawn in by the bevel on all axes, then pushed out again along one. With size
    // 2 and bevel 0.1, the corner (1, 1, 1) gives (1, 0.9, 0.9) for face 0.
    Vec3 point = corner * (size / 2.0f - bevel);
    point[face] += corner[face] * bevel;
    // The scale goes by the point's own height, from 1 at the bottom to the full taper at the top,
    // so bevelled points stay on the slope.
    const Vec2 scale = Lerp(Vec2(1), taper, InverseLerp(-size.y / 2, size.y / 2, point.y));
    return Vec3(point.x * scale.x, point.y, point.z * scale.y);
  };
  for (int axis = 0; axis < 3; axis++) {
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    const auto at = [&](float a, float b, float c, int face) {
      Vec3 corner;
      corner[axis] = a, corner[second] = b, corner[third] = c;
      return pointOf(corner, face);
    };
    for (const float a : {-1.0f, 1.0f}) {
      FaceAwayFrom(ZERO, {at(a, -1, -1, axis), at(a, 1, -1, axis), at(a, 1, 1, axis), at(a, -1, 1, axis)});
      // Strips along the edges, each joining this face to its neighbour on the second axis. 3
      // axes, 2 ends and 2 sides cover the 12 edges once. Without a bevel they have no area, and
      // Face drops them.
      for (const float b : {-1.0f, 1.0f}) {
        FaceAwayFrom(ZERO,
                     {at(a, b, -1, axis), at(a, b, 1, axis), at(a, b, 1, second), at(a, b, -1, second)});
      }
    }
  }
  // One triangle for each corner, with a bit for each axis: 5 is +x, -y, +z.
  for (int bits = 0; bits < 8; bits++) {
    const Vec3 corner(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
    FaceAwayFrom(ZERO, {pointOf(corner, 0), pointOf(corner, 1), pointOf(corner, 2)});
  }
}

// The profile runs upwards, so the wall faces outwards. A radius of 0 gives a cone, as the cap
// there has no area and is dropped.
void ShapeBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, bool isSmooth) {
  const Vec2 profile[] = {{bottomRadius, -height / 2}, {topRadius, height / 2}};
  Lathe(profile, sides, isSmooth);
  Cap(bottomRadius, -height / 2, sides, -UP);
  Cap(topRadius, height / 2, sides, UP);
}

void ShapeBuilder::Sphere(int sides, int rings, bool isHalf, bool isSmooth) {
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ring++) {
    const float latitude =
        Lerp(isHalf ? 0 : -PI / 2, PI / 2, static_cast<float>(ring) / static_cast<float>(rings));
    // Rounding can leave the cosine at a pole just under 0. The clamp makes it exactly 0, which
    // SmoothLathe tests for.
    profile.emplace_back(std::max(std::cos(latitude), 0.0f), std::sin(latitude));
  }
  Lathe(profile, sides, isSmooth);
  if (isHalf) Cap(1, 0, sides, -UP);
}

void ShapeBuilder::Lathe(std::span<const Vec2> profile, int sides, bool isSmooth) {
  if (isSmooth) return SmoothLathe(profile, sides);
  for (std::size_t row = 1; row < profile.size(); row++) {
    for (int side = 0; side < sides; side++) {
      // Every quad gets vertices of its own through Face, which keeps the edges between them hard.
      const Vec3 corners[] = {Swept(profile[row - 1], side, sides), Swept(profile[row - 1], side + 1, sides),
                              Swept(profile[row], side + 1, sides), Swept(profile[row], side, sides)};
      Face(corners);
    }
  }
}

void ShapeBuilder::SmoothLathe(std::span<const Vec2> profile, int sides) {
  const std::size_t first = mesh.vertices.size();
  for (std::size_t row = 0; row < profile.size(); row++) {
    // Adds up the directions of the stretches below and above this row, so light blends across
    // them. AddVertex brings the sum to length 1.
    Vec2 normal;
    if (row > 0) normal += OutwardsOf(profile[row - 1], profile[row]);
    if (row + 1 < profile.size()) normal += OutwardsOf(profile[row], profile[row + 1]);
    // On the axis all sides share one point, so their normals must agree and point straight along
    // it.
    if (profile[row].x == 0) normal.x = 0;
    for (int side = 0; side < sides; side++)
      AddVertex(Swept(profile[row], side, sides), Swept(normal, side, sides));
  }
  // The mesh may hold earlier shapes, hence `first`. The remainder leads the last side back to the
  // first: with 8 sides, side 8 is side 0.
  const auto at = [&](std::size_t row, int side) { return first + row * sides + side % sides; };
  for (std::size_t row = 1; row < profile.size(); row++) {
    for (int side = 0; side < sides; side++) {
      AddTriangle(at(row - 1, side), at(row - 1, side + 1), at(row, side + 1));
      AddTriangle(at(row - 1, side), at(row, side + 1), at(row, side));
    }
  }
}

void ShapeBuilder::Prism(std::span<const Vec2> outline, float height) {
  std::vector<Vec3> bottom, top;
  Vec3 centre;
  for (const Vec2& point : outline) {
    bottom.emplace_back(point.x, -height / 2, point.y);
    top.emplace_back(point.x, height / 2, point.y);
    // The average of the corners lies inside a convex outline, so it can tell outside from inside
    // for the walls and both ends.
    centre += Vec3(point.x, 0, point.y) / static_cast<float>(outline.size());
  }
  for (std::size_t i = 0; i < outline.size(); i++) {
    const std::size_t next = (i + 1) % outline.size();
    FaceAwayFrom(centre, {bottom[i], bottom[next], top[next], top[i]});
  }
  FaceAwayFrom(centre, bottom);
  FaceAwayFrom(centre, top);
}

void ShapeBuilder::Cap(float radius, float y, int sides, Vec3 facing) {
  std::vector<Vec3> corners;
  for (int side = 0; side < sides; side++) corners.push_back(Swept({radius, y}, side, sides));
  // The inside point is one unit behind the cap, so `facing` alone decides the winding, even for a
  // solid without height.
  FaceAwayFrom(UP * y - facing, std::move(corners));
}

void ShapeBuilder::FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners) {
  // The area vector points to the side that the winding faces. If that is towards the inside, the
  // order is reversed.
  if (Dot(AreaOf(corners), corners[0] - inside) < 0) std::reverse(corners.begin(), corners.end());
  Face(corners);
}

void ShapeBuilder::Face(std::span<const Vec3> corners) {
  const Vec3 area = AreaOf(corners);
  if (Length(area) < NO_AREA) return;
  const std::size_t first = mesh.vertices.size();
  // The corners are not shared with other faces, so each face keeps one flat normal.
  for (const Vec3& corner : corners) AddVertex(corner, area / Length(area));
  for (std::size_t i = 2; i < corners.size(); i++) AddTriangle(first, first + i - 1, first + i);
}

void ShapeBuilder::AddVertex(Vec3 position, Vec3 normal) {
  MeshVertex& vertex = mesh.vertices.emplace_back(style);
  vertex.position = Vec3(transform * Vec4(position, 1));
  const Vec3 turned(normalTransform * Vec4(normal, 0));
  // A transform that flattens the shape can leave no direction; the vertex then keeps the normal
  // of `style`.
  if (Length(turned) > 0) vertex.normal = turned / Length(turned);
  // Seen from above, so that a flat shape of 1 m holds a texture once.
  vertex.uv = Vec2(vertex.position.x, vertex.position.z) + 0.5f;
}

void ShapeBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
  const Vec3 corners[] = {mesh.vertices[a].position, mesh.vertices[b].position, mesh.vertices[c].position};
  // Measured after the transform, so scaling counts. The vertices of a dropped triangle stay in
  // the mesh.
  if (Length(AreaOf(corners)) < NO_AREA) return;
  // Mirroring reverses the winding, and swapping two corners restores it.
  if (isMirrored) std::swap(b, c);
  for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

}  // namespace engine
