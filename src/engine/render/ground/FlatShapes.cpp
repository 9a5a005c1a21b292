/*
 * Builds flat coloured triangles by appending rows of vertices and stitching each row to the one
 * before. Blobs and sheets have rows running out from their centre, ribbons have rows across their
 * line, and a row's outer vertices get zero alpha to fade the edge. Silhouettes bring a mesh's own
 * triangles instead.
 */
#include "engine/render/ground/FlatShapes.h"

namespace engine {
namespace {

constexpr int BLOB_CORNERS = 40;

}  // namespace

void FlatShapes::Blob(Vec2 centre, const std::function<float(float)>& radiusAt, float feather, Color color,
                      Vec2 stretch) {
  for (int corner = 0; corner <= BLOB_CORNERS; corner++) {
    // The modulo makes the last row repeat angle 0 exactly, so 41 rows close into 40 wedges
    // without a crack.
    const float angle = 2 * PI * static_cast<float>(corner % BLOB_CORNERS) / BLOB_CORNERS;
    const Vec2 outwards = Vec2(std::sin(angle), std::cos(angle)) * stretch;
    const float radius = radiusAt(angle);
    Add(centre, color);
    Add(centre + outwards * radius, color);
    Add(centre + outwards * (radius + feather), color.WithAlpha(0));
    if (corner > 0) JoinRows(3);
  }
}

void FlatShapes::Disc(Vec2 centre, float radius, float feather, Color color) {
  Blob(
      centre, [radius](float) { return radius; }, feather, color);
}

void FlatShapes::Ribbon(std::span<const Vec2> line, const std::function<Span(float)>& spanAt, float feather,
                        Color color) {
  float distance = 0;
  for (std::size_t i = 0; i < line.size(); i++) {
    const Vec2& before = line[i > 0 ? i - 1 : i];
    const Vec2& after = line[std::min(i + 1, line.size() - 1)];
    // The direction between both neighbours, turned a quarter: a line heading along (0, 1) gives
    // (1, 0). An end point stands in for its missing neighbour.
    const Vec2 right = Normalized(Vec2(after.y - before.y, before.x - after.x));
    distance += Distance(before, line[i]);
    const Span span = spanAt(distance);
    const bool isEnd = i == 0 || i + 1 == line.size();
    const Color inner = color.WithAlpha(isEnd ? 0 : color.a * span.strength);
    Add(line[i] + right * (span.left - feather), color.WithAlpha(0));
    Add(line[i] + right * span.left, inner);
    Add(line[i] + right * span.right, inner);
    Add(line[i] + right * (span.right + feather), color.WithAlpha(0));
    if (i > 0) JoinRows(4);
  }
}

void FlatShapes::Sheet(Vec2 halfSize, float feather, Color color) {
  const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  for (const Vec2& corner : corners) {
    Add(Vec2(0), color);
    Add(corner * halfSize, color);
    Add(corner * (halfSize + feather), color.WithAlpha(0));
    if (&corner != corners) JoinRows(3);
  }
}

void FlatShapes::Silhouette(const MeshData& mesh, Vec3 towardsSun) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    // Slides the vertex along the sun's ray to height 0, so `towardsSun.y` must be above zero:
    // from y = 2 with (0.6, 0.8, 0) it moves 1.5 towards -x.
    const Vec3 onGround = vertex.position - towardsSun * (std::max(vertex.position.y, 0.0f) / towardsSun.y);
    Add({onGround.x, onGround.z}, WHITE);
  }
  for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
}

MeshData FlatShapes::ToMesh() const {
  MeshData mesh{.indices = indices};
  for (const WorldVertex& vertex : vertices)
    mesh.vertices.push_back({.position = vertex.position, .color = vertex.color});
  return mesh;
}

void FlatShapes::Add(Vec2 point, Color color) {
  vertices.push_back({{point.x, height, point.y}, {}, gl::ToBytes(color)});
}

void FlatShapes::JoinRows(std::uint32_t rowLength) {
  // Callers skip their first row, which would join to an earlier shape or wrap below zero. Six
  // vertices in rows of 3 give 0, 3, 4 and 0, 4, 1 first.
  const auto lastRow = static_cast<std::uint32_t>(vertices.size()) - rowLength;
  for (std::uint32_t ahead = lastRow; ahead + 1 < vertices.size(); ahead++) {
    const std::uint32_t behind = ahead - rowLength;
    indices.insert(indices.end(), {behind, ahead, ahead + 1, behind, ahead + 1, behind + 1});
  }
}

}  // namespace engine
