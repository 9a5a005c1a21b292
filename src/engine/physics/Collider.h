#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ColliderProxy;
class RigidBody;
struct Geometry;

/// Two solid colliders touching, as one of them sees it. At least one belongs to a dynamic body.
struct Contact {
  /// The other collider, and its body if it has one.
  Collider& collider;
  RigidBody* body = nullptr;
  /// Where they touch, and the direction away from the other. Both are zero when a contact ends.
  Vec3 point, normal;

  /// The object of the other's body, or of the other collider when it has none.
  SceneObject& Object() const;
};

/// A shape on its object's layer, scaled with the object. It belongs to the nearest body at or above it
/// and is static without one. content/layers.yaml says which layers meet.
///
/// Enter and exit events are per pair of colliders and go, after the solver, to the collider's object and
/// to its body's. A trigger reports every kind of collider except those of its own body. Enabling a
/// collider, or switching it between solid and trigger, enters what it already overlaps; resizing does
/// not. Disabling or destroying one raises no exit.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  /// In the object's own space.
  Vec3 Centre() const { return centre; }
  void SetCentre(Vec3 newCentre);
  /// Null for a static collider.
  RigidBody* Body() const;

  /// Holds for contacts and triggers, from both sides, until it is undone; disabling does not undo it.
  void SetIgnored(Collider& other, bool isIgnored = true);
  bool Ignores(const Collider& other) const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanged() override;
  void WhenLayerChanged() override;

  /// Its shape at a world scale whose parts are all positive.
  virtual Geometry GeometryAt(Vec3 scale) const = 0;
  void Reshape();
  /// A measure that is not finite is logged and ignored.
  template <class Measure>
  void Resize(Measure& measure, Measure newMeasure);

 private:
  friend class ColliderProxy;

  Vec3 centre;
  bool isTrigger = false;
  /// Two surfaces rub with the geometric mean of their frictions, and bounce with the greater bounce.
  float friction = 0.6f;
  float bounce = 0;
  std::vector<Id> ignored;
  std::unique_ptr<ColliderProxy> proxy;

  STEELHOLD_FIELDS(Collider, Component, centre, isTrigger, friction, bounce)
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size; }
  void SetSize(Vec3 newSize);

 protected:
  Geometry GeometryAt(Vec3 scale) const override;

 private:
  Vec3 size = ONE;

  STEELHOLD_FIELDS(BoxCollider, Collider, size)
};

/// Grows with the largest part of its object's scale.
class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float newRadius);

 protected:
  Geometry GeometryAt(Vec3 scale) const override;

 private:
  float radius = 0.5f;

  STEELHOLD_FIELDS(SphereCollider, Collider, radius)
};

class CapsuleCollider : public Collider {
 public:
  STEELHOLD_NESTED_ENUM(Axis, X, Y, Z);

  float Radius() const { return radius; }
  void SetRadius(float newRadius);
  /// From tip to tip.
  float Height() const { return height; }
  void SetHeight(float newHeight);

 protected:
  Geometry GeometryAt(Vec3 scale) const override;

 private:
  float radius = 0.5f;
  float height = 2;
  Axis axis = Axis::Y;

  STEELHOLD_FIELDS(CapsuleCollider, Collider, radius, height, axis)
};

/// The convex hull of its points or, given triangles, that very surface. A surface is for static ground:
/// as a trigger or on a body it counts as its hull.
class MeshCollider : public Collider {
 public:
  const std::vector<Vec3>& Points() const { return points; }
  /// Three indices into the points for each triangle.
  const std::vector<int>& Triangles() const { return triangles; }
  /// Throws for an index that names no point.
  void SetMesh(std::vector<Vec3> newPoints, std::vector<int> newTriangles = {});

 protected:
  Geometry GeometryAt(Vec3 scale) const override;
  void Validate(Validator& validator) const override;

 private:
  std::vector<Vec3> points;
  std::vector<int> triangles;

  STEELHOLD_FIELDS(MeshCollider, Collider, points, triangles)
};

}  // namespace engine
