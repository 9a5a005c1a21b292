#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
class SphereCollider;
}  // namespace engine

namespace game {

/// The squad's invisible leader: a ball that the joystick pushes and that only its drag stops. The members
/// and the camera follow it, and the level's zones notice the squad by it.
class PointToFollow : public Component {
 public:
  Vec3 Position() const { return Object().Position(); }
  /// Pushes it for one physics step, unless it may not move.
  virtual void Move(Vec3 direction);
  /// Stops it at its parent's origin.
  void Respawn();

  bool CanMove() const { return canMove; }
  void SetCanMove(bool isAllowed) { canMove = isAllowed; }
  /// The strength of the push, to which the top speed is proportional.
  float Speed() const { return rigidbodySpeed; }
  void SetSpeed(float strength) { rigidbodySpeed = strength; }

  /// As a trigger it passes through walls, but not out of the level.
  void SetIsTrigger(bool isTrigger);
  void SetColliderRadius(float radius);
  void SetColliderRadiusToNormal() { SetColliderRadius(startColliderRadius); }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Vec3 KeepInBounds(Vec3 direction) const;

  Ref<RigidBody> rigidbody;
  Ref<SphereCollider> sphereCollider;
  float rigidbodySpeed = 10000;
  /// What stops it even as a trigger.
  LayerMask boundsLayerMask;

  float startColliderRadius = 0;
  bool canMove = false;

  STEELHOLD_FIELDS(PointToFollow, Component, rigidbody, sphereCollider, rigidbodySpeed, boundsLayerMask)
};

/// Whether what has come into a zone is the squad's leader.
bool IsSquadLeader(const Collider& collider);

}  // namespace game
