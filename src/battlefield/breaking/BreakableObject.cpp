/*
 * Switches a model's pieces between held and loose, over lists gathered once at loading. Both ways
 * of breaking free the pieces before pushing them, since a kinematic body does not respond to
 * forces.
 */
#include "battlefield/breaking/BreakableObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {

STEELHOLD_REGISTER(BreakableObject)

void BreakableObject::FindAll() {
  allBodies = GetComponentsInChildren<RigidBody>(Search::All);
  allColliders = GetComponentsInChildren<Collider>(Search::All);
}

void BreakableObject::SetPhysical(bool isPhysical) {
  for (const auto& body : allBodies) body->SetKinematic(!isPhysical);
  for (const auto& collider : allColliders) collider->SetEnabled(isPhysical);
}

void BreakableObject::Break(Vec3 force) {
  SetPhysical(true);
  for (const auto& body : allBodies) body->AddForce(force);
}

void BreakableObject::BreakSpherically(float magnitude, Vec3 additionalVector) {
  SetPhysical(true);
  for (const auto& body : allBodies) {
    const Vec3 outwards = Normalized(body->Object().Position() - Object().Position());
    // Normalized again, so the lean changes only the direction: outwards (1, 0, 0) with (0, 1, 0)
    // at magnitude 10 gives about (7.1, 7.1, 0).
    body->AddForce(Normalized(outwards + additionalVector) * magnitude);
  }
}

}  // namespace game
