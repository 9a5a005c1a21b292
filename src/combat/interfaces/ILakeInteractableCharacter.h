#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

class BaseCharacter;

/// A character that can drown in a lake and float there.
class ILakeInteractableCharacter {
 public:
  virtual ~ILakeInteractableCharacter() = default;

  virtual BaseCharacter& SwimCharacter() = 0;
  /// The bodies that float.
  virtual std::vector<Ref<RigidBody>> LakeRigidbodies() const = 0;
  /// The bodies to which the lake itself gives the push of death.
  virtual std::vector<Ref<RigidBody>> SetByLakeForceBodies() const = 0;
};

}  // namespace game
