#pragma once

#include "engine/scene/Component.h"

namespace engine {

class BodyProxy;
class Joint;

STEELHOLD_ENUM(Axes, None, X, Y, XY, Z, XZ, YZ, XYZ);

/// The world axes along and about which physics may not move a body: `locks: {position: Y, rotation: XYZ}`.
struct AxisLocks {
  Axes position = Axes::None;
  Axes rotation = Axes::None;

  bool operator==(const AxisLocks&) const = default;

  STEELHOLD_RECORD(AxisLocks, position, rotation)
};

/// Lets physics move its object, with the colliders at and below it as its shape. The object's pose is the
/// body's pose: write either, and both read back at once. A fast body without joints is swept, so it skips
/// nothing in its path. A value that is not finite is logged and ignored. Deactivation stops the body.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  Vec3 Position() const { return Object().Position(); }
  Quat Rotation() const { return Object().Rotation(); }
  /// A teleport: nothing on the way is touched.
  void SetPosition(Vec3 position) { Object().SetPosition(position); }
  void SetRotation(Quat rotation) { Object().SetRotation(rotation); }
  /// A move: the next step meets what lay on the way, and a kinematic body pushes what it touches.
  void MovePosition(Vec3 position);

  /// Always zero while kinematic.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 newVelocity);
  /// Radians a second, about the world's axes.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 newVelocity);

  // Forces and torques are in world space and last one step: the next, if added in a frame. A kinematic
  // body ignores them.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint);
  void AddTorque(Vec3 torque);
  /// Pushes away from `origin`, falling off linearly to nothing at `radius`. A radius of 0 has no limit.
  void AddExplosionForce(float force, Vec3 origin, float radius);
  // These take effect at once, whatever the mass.
  void AddVelocity(Vec3 change) { SetVelocity(velocity + change); }
  void AddAngularVelocity(Vec3 change) { SetAngularVelocity(angularVelocity + change); }

  /// A kinematic body moves only as its object is moved. Becoming one drops velocity and pending forces.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool kinematic);
  bool UsesGravity() const { return usesGravity; }
  void SetUsesGravity(bool uses) { usesGravity = uses; }
  /// While off, its colliders meet nothing and queries miss them.
  bool DetectsCollisions() const { return detectsCollisions; }
  void SetDetectsCollisions(bool detects);
  AxisLocks Locks() const { return locks; }
  void SetLocks(AxisLocks newLocks);

  float Mass() const { return mass; }
  /// Each step multiplies the velocity by max(0, 1 - drag * step).
  float Drag() const { return drag; }
  void SetDrag(float newDrag) { drag = newDrag; }
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float newDrag) { angularDrag = newDrag; }
  void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity = radiansPerSecond; }
  /// In the object's own space. Until it is set, the middle of the enabled solid colliders.
  Vec3 CentreOfMass() const;
  void SetCentreOfMass(Vec3 localPoint);

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanged() override;
  void Validate(Validator& validator) const override;

 private:
  friend class BodyProxy;
  friend class Joint;

  bool CheckFinite(Vec3 value) const;
  bool Accepts(Vec3 push) const { return CheckFinite(push) && !isKinematic; }
  void Stop();
  void Rebuild();

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  bool isKinematic = false;
  bool usesGravity = true;
  bool detectsCollisions = true;
  AxisLocks locks;
  std::optional<Vec3> centreOfMass;

  Vec3 velocity, angularVelocity;
  Vec3 pendingForce, pendingTorque;
  /// The enabled joints at either end of which this body is.
  std::vector<Ref<Joint>> joints;
  std::unique_ptr<BodyProxy> proxy;

  STEELHOLD_FIELDS(RigidBody, Component, mass, drag, angularDrag, maxAngularVelocity, isKinematic,
                   usesGravity, detectsCollisions, locks, centreOfMass)
};

}  // namespace engine
