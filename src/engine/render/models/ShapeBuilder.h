#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Adds the simple solids that models are made of to a mesh, moved by a transform that may mirror. Each
/// vertex starts as a copy of `style`. Triangles without area are dropped.
class ShapeBuilder {
 public:
  ShapeBuilder(MeshData& mesh, const Mat4& transform, const MeshVertex& style);

  /// `taper` scales the top in x and z.
  void Box(Vec3 size, float bevel, Vec2 taper);
  void Cylinder(float bottomRadius, float topRadius, float height, int sides, bool isSmooth);
  /// Of radius 1. A half is a closed dome that stands on the origin.
  void Sphere(int sides, int rings, bool isHalf, bool isSmooth);
  /// Sweeps (radius, y) points about the y axis. A rising profile faces outwards.
  void Lathe(std::span<const Vec2> profile, int sides, bool isSmooth);
  /// A convex outline of (x, z) points in either winding, centred on y = 0.
  void Prism(std::span<const Vec2> outline, float height);

 private:
  void SmoothLathe(std::span<const Vec2> profile, int sides);
  void Cap(float radius, float y, int sides, Vec3 facing);
  /// A convex face of a convex solid, in either winding.
  void FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners);
  /// A convex face that winds clockwise.
  void Face(std::span<const Vec3> corners);
  void AddVertex(Vec3 position, Vec3 normal);
  void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

  MeshData& mesh;
  Mat4 transform, normalTransform;
  bool isMirrored;
  MeshVertex style;
};

}  // namespace engine
