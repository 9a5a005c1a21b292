/*
 * Turns joystick input into forces on a rigid body. WhenCreated notes the sphere's starting radius
 * and subscribes to the stick, whose values are laid onto the ground plane, normalized and handed
 * to Move. Move ignores them while canMove is false, and filters them through KeepInBounds while
 * the sphere is a trigger, since a trigger collides with nothing.
 */
#include "combat/squad/PointToFollow.h"

#include "combat/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace game {

STEELHOLD_REGISTER(PointToFollow)

void PointToFollow::WhenLoaded() {
  if (!rigidbody) rigidbody = GetComponent<RigidBody>();
  if (!sphereCollider) sphereCollider = GetComponent<SphereCollider>();
}

void PointToFollow::Validate(Validator& validator) const {
  validator.Require(rigidbody && sphereCollider, "the leader needs a body and a sphere collider");
  validator.Require(!rigidbody || rigidbody->Drag() > 0, "without drag the leader would never stop");
}

void PointToFollow::WhenCreated() {
  startColliderRadius = sphereCollider->Radius();
  FloatingJoystick::OnJoystickStatic.Subscribe(
      this, [this](Vec2 stick) { Move(Normalized(Vec3(stick.x, 0, stick.y))); });
}

void PointToFollow::Move(Vec3 direction) {
  if (!canMove) return;
  if (sphereCollider->IsTrigger()) direction = KeepInBounds(direction);
  rigidbody->AddForce(direction * (Time::Delta() * rigidbodySpeed));
}

Vec3 PointToFollow::KeepInBounds(Vec3 direction) const {
  const Vec3 centre = Position() + sphereCollider->Centre();
  // Twice the radius leaves room to roll to a stop.
  const float reach = 2 * sphereCollider->Radius();
  for (const Vec3& part : {RIGHT * direction.x, FORWARD * direction.z}) {
    // Each axis is tested by itself, so a push of (0.6, 0, 0.8) with a bound to the right loses
    // only its x part and slides on as (0, 0, 0.8).
    if (part != ZERO && Physics::Raycast(centre, part, reach, boundsLayerMask)) direction -= part;
  }
  return direction;
}

void PointToFollow::Respawn() {
  Object().SetLocalPosition(ZERO);
  rigidbody->SetVelocity(ZERO);
}

void PointToFollow::SetIsTrigger(bool isTrigger) { sphereCollider->SetTrigger(isTrigger); }

void PointToFollow::SetColliderRadius(float radius) {
  // It grows upwards, to stay clear of the ground.
  sphereCollider->SetCentre(sphereCollider->Centre() + UP * (radius - sphereCollider->Radius()));
  // The radius changes last because the shift above needs the old one: from 0.5 to 2 the centre
  // rises by 1.5 and the lowest point stays put.
  sphereCollider->SetRadius(radius);
}

bool IsSquadLeader(const Collider& collider) { return collider.GetComponent<PointToFollow>() != nullptr; }

}  // namespace game
