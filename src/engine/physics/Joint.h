#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

/// A ball joint with limits, as in a hip or a neck, that holds the body on its object to another at the
/// object's origin. The limits count from the pose in which physics takes the two over. The joined
/// bodies do not collide with each other. It costs nothing while both are kinematic.
class Joint : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class BodyProxy;

  void FindBodies();

  Ref<RigidBody> body;
  /// The nearest body above, unless content names another.
  Ref<RigidBody> connectedBody;
  /// The direction in which the limb runs, in its own space.
  Vec3 axis = UP;
  /// Degrees that the limb may lean away from its axis, and turn about it.
  float swing = 45;
  float twist = 20;

  STEELHOLD_FIELDS(Joint, Component, body, connectedBody, axis, swing, twist)
};

}  // namespace engine
