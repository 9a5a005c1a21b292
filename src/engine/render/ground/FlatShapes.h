#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Level shapes in (x, z) whose edges fade out over a `feather` of metres, each laid over those before it.
class FlatShapes {
 public:
  /// A ribbon's edges, measured to the right of its line, and how much of its colour it has there.
  struct Span {
    float left, right, strength = 1;
  };

  explicit FlatShapes(float height = 0) : height(height) {}

  /// `radiusAt` takes an angle in radians.
  void Blob(Vec2 centre, const std::function<float(float)>& radiusAt, float feather, Color color,
            Vec2 stretch = Vec2(1));
  void Disc(Vec2 centre, float radius, float feather, Color color);
  /// `spanAt` takes the distance along the line.
  void Ribbon(std::span<const Vec2> line, const std::function<Span(float)>& spanAt, float feather,
              Color color);
  /// A rectangle about the origin.
  void Sheet(Vec2 halfSize, float feather, Color color);
  /// The shadow that a mesh of one bone throws, in white: a coverage to be softened and darkened later.
  void Silhouette(const MeshData& mesh, Vec3 towardsSun);

  MeshData ToMesh() const;

  std::vector<WorldVertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  void Add(Vec2 point, Color color);
  /// Joins the last two rows of that many vertices.
  void JoinRows(std::uint32_t rowLength);

  float height;
};

}  // namespace engine
