#include "combat/squad/PointToFollow.h"

#include "combat/input/Joystick.h"
#include "engine/physics/Collider.h"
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
  if (canMove) rigidbody->AddForce(direction * (Time::Delta() * rigidbodySpeed));
}

void PointToFollow::Respawn() {
  Object().SetLocalPosition(ZERO);
  rigidbody->SetVelocity(ZERO);
}

void PointToFollow::SetIsTrigger(bool isTrigger) { sphereCollider->SetTrigger(isTrigger); }

void PointToFollow::SetColliderRadius(float radius) { sphereCollider->SetRadius(radius); }

}  // namespace game
