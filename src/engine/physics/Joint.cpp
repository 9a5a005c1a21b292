/*
 * Enters a joint in the lists of the two bodies that it ties and has both rebuilt, then takes it
 * out again when disabled. Ends that are not set are looked up before linking.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/RigidBody.h"

namespace engine {

STEELHOLD_REGISTER(Joint)

void Joint::FindBodies() {
  if (!body) body = GetComponent<RigidBody>();
  // Starts at the parent, to pass over the body on this very object.
  if (!connectedBody && Object().Parent())
    connectedBody = Object().Parent()->GetComponentInParents<RigidBody>();
}

void Joint::WhenLoaded() { FindBodies(); }

void Joint::Validate(Validator& validator) const {
  validator.Require(body, "a joint needs a body on its object");
  validator.Require(connectedBody && connectedBody != body, "a joint needs another body to hold on to");
}

void Joint::WhenEnabled() {
  FindBodies();
  for (RigidBody* end : {body.Get(), connectedBody.Get()}) {
    if (!end) continue;
    end->joints.emplace_back(this);
    end->Rebuild();
  }
}

void Joint::WhenDisabled() {
  for (RigidBody* end : {body.Get(), connectedBody.Get()}) {
    if (!end) continue;
    std::erase(end->joints, Ref(this));
    end->Rebuild();
  }
}

}  // namespace engine
