/*
 * Keeps a body's motion state and passes changes on to its BodyProxy, which exists only while the
 * body is enabled. Velocities and pending forces wait in plain fields until the proxy's next step
 * reads them. Changes to kinematic state, locks or centre of mass instead drop the solver's body,
 * to be built anew at that step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/BodyProxy.h"

namespace engine {
namespace {

/// Takes a copy: relinking changes the body's own list.
void RelinkAll(const std::vector<ColliderProxy*> colliders) {
  for (ColliderProxy* collider : colliders) collider->Relink();
}

}  // namespace

STEELHOLD_REGISTER(RigidBody)

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::MovePosition(Vec3 position) {
  const Vec3 from = Position();
  SetPosition(position);
  // Measured after the write. Without the note, the step would treat the change as a teleport.
  if (proxy) proxy->NoteMove(Position() - from);
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
  if (Accepts(newVelocity)) velocity = newVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 newVelocity) {
  if (Accepts(newVelocity)) angularVelocity = newVelocity;
}

void RigidBody::AddForce(Vec3 force) {
  if (Accepts(force)) pendingForce += force;
}

void RigidBody::AddTorque(Vec3 torque) {
  if (Accepts(torque)) pendingTorque += torque;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint) {
  // One test covers both: a sum with a part that is not finite is not finite either.
  if (!Accepts(force + worldPoint)) return;
  AddForce(force);
  AddTorque(Cross(worldPoint - Object().ToWorldPoint(CentreOfMass()), force));
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const Vec3 away = Object().ToWorldPoint(CentreOfMass()) - origin;
  // With a radius of 4, a centre 1 away gets 0.75 of the force, and one 4 or more away gets none.
  const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
  AddForce(Normalized(away) * (force * strength));
}

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(isKinematic, kinematic) == kinematic) return;
  if (kinematic) Stop();
  Rebuild();
}

void RigidBody::SetDetectsCollisions(bool detects) {
  if (std::exchange(detectsCollisions, detects) != detects && proxy) RelinkAll(proxy->Colliders());
}

void RigidBody::SetLocks(AxisLocks newLocks) {
  if (std::exchange(locks, newLocks) != newLocks) Rebuild();
}

Vec3 RigidBody::CentreOfMass() const {
  if (centreOfMass) return *centreOfMass;
  // With no solid colliders, Middle gives the body's own position, so this comes out at the
  // object's origin.
  return proxy ? Object().ToLocalPoint(proxy->Middle()) : ZERO;
}

void RigidBody::SetCentreOfMass(Vec3 localPoint) {
  if (!CheckFinite(localPoint)) return;
  centreOfMass = localPoint;
  Rebuild();
}

void RigidBody::WhenEnabled() {
  proxy = std::make_unique<BodyProxy>(*this);
  for (const auto& collider : GetComponentsInChildren<Collider>()) {
    if (ColliderProxy* present = ColliderProxy::Of(*collider)) present->Relink();
  }
}

void RigidBody::WhenDisabled() {
  Stop();
  if (!proxy) return;
  // Copied first, because the list dies with the proxy. The reset precedes the relinking since
  // BodyProxy::Above passes over bodies without a proxy.
  const std::vector<ColliderProxy*> orphans = proxy->Colliders();
  proxy.reset();
  RelinkAll(orphans);
}

// The proxy counts the objects above it only when it builds.
void RigidBody::WhenParentChanged() { Rebuild(); }

void RigidBody::Validate(Validator& validator) const {
  validator.Require(mass > 0, "a body's mass must be above 0");
}

bool RigidBody::CheckFinite(Vec3 value) const {
  if (!IsFinite(value)) LogError("{}: a body was given a value that is not finite", Object().Path());
  return IsFinite(value);
}

void RigidBody::Stop() { velocity = angularVelocity = pendingForce = pendingTorque = ZERO; }

void RigidBody::Rebuild() {
  if (proxy) proxy->Rebuild();
}

}  // namespace engine
