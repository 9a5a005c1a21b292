#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Pose.h"

namespace engine {

/// What a collider measures, in metres.
struct Geometry {
  enum class Kind { Round, Box, Mesh };

  Kind kind = Kind::Round;
  /// Half a box, or half the segment of a round shape: zero for a sphere, along one axis for a capsule.
  Vec3 halfSize;
  float radius = 0;
  std::vector<Vec3> points;
  /// Without any, a mesh is the hull of its points.
  std::vector<int> triangles;
};

/// An axis-aligned box in the world.
struct Extent {
  bool Touches(const Extent& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
  /// All that it covers on its way between two offsets.
  Extent Swept(Vec3 from, Vec3 to) const { return {min + glm::min(from, to), max + glm::max(from, to)}; }

  Vec3 min, max;
};

/// A geometry placed in the world, which answers overlaps, sweeps and rays. The shapes that crowds are
/// made of are solved in closed form, and the rest by Bullet. No measure is ever quite zero.
class Shape {
 public:
  explicit Shape(Geometry geometry);
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;

  void Place(const Pose& newPose);
  const Pose& WorldPose() const { return pose; }
  const Extent& WorldExtent() const { return extent; }
  /// The radius of a ball that fits inside: the shape may move that far at once and skip nothing.
  float InnerRadius() const { return innerRadius; }
  btCollisionShape& ForSolver() const { return *solverShape; }

  /// With this shape moved by `offset`.
  bool Overlaps(const Shape& other, Vec3 offset = ZERO) const;
  /// The fraction of `path` after which this shape, setting out from `offset`, has just entered the other.
  std::optional<float> FirstTouch(const Shape& other, Vec3 offset, Vec3 path) const;
  /// `direction` is a unit vector. The hit names no collider.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

 private:
  void MakeRound();
  void MakeBox();
  void MakeMesh();
  bool BoxHolds(Vec3 worldPoint, float reach) const;
  std::optional<RayHit> RaycastBox(Vec3 origin, Vec3 direction, float maxDistance) const;

  // What each step reads comes first, where the collider that holds it loads it with its own fields.
  Pose pose;
  float innerRadius = 0;
  Extent extent;
  /// Half the segment of a round shape, in the world.
  Vec3 halfSegment;
  Vec3 localCentre, localHalfSize;
  Geometry geometry;

  std::unique_ptr<btTriangleMesh> surface;
  std::variant<std::monostate, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ, btBoxShape,
               btConvexHullShape, btBvhTriangleMeshShape>
      storage;
  btCollisionShape* solverShape = nullptr;
};

}  // namespace engine
