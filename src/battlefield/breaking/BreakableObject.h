#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A model in loose pieces, which hold still until it breaks. Its pieces are all the bodies and colliders
/// at and under its object. A force lasts one physics step, and each piece gets all of it.
class BreakableObject : public Component {
 public:
  void Break(Vec3 force);
  /// Pushes each piece away from the object's origin, leaning towards `additionalVector`.
  void BreakSpherically(float magnitude, Vec3 additionalVector = ZERO);
  void DisablePhysics() { SetPhysical(false); }

 protected:
  void WhenLoaded() override { FindAll(); }

 private:
  void FindAll();
  void SetPhysical(bool isPhysical);

  std::vector<Ref<RigidBody>> allBodies;
  std::vector<Ref<Collider>> allColliders;

  STEELHOLD_FIELDS(BreakableObject, Component, allBodies, allColliders)
};

}  // namespace game
