#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// Whether a query sees triggers as well as solid colliders.
enum class Triggers { Include, Skip };

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point, normal;
  float distance = 0;
};

/// Questions to the physics world. They see every enabled collider on the mask's layers as it stands now,
/// whatever the collision matrix says, and give one result for each collider.
class Physics {
 public:
  static constexpr Vec3 GRAVITY{0, -9.81f, 0};
  static constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

  /// The nearest hit. The direction may have any length. A collider that holds the origin is not hit.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = NO_LIMIT,
                                       LayerMask mask = LayerMask::All(),
                                       Triggers triggers = Triggers::Include);
  /// Against that collider alone. A disabled one is never hit.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, const Collider& collider,
                                       float maxDistance = NO_LIMIT);

  /// Fills `buffer` with the nearest colliders that fit in it, nearest first, and returns the filled part.
  ///
  ///     std::array<Collider*, 20> buffer;
  ///     for (Collider* hit : Physics::OverlapSphere(point, radius, mask, buffer)) ...
  static std::span<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                                            std::span<Collider*> buffer,
                                            Triggers triggers = Triggers::Include);
  static std::span<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                         std::span<Collider*> buffer, Triggers triggers = Triggers::Include);
  /// Without a cap.
  static std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                           Triggers triggers = Triggers::Include);

  /// The layers that the collision matrix pairs with this one.
  static LayerMask LayersMeeting(int layer);
  /// How many bodies and static colliders the solver held in the last step.
  static int BodyCount();
  /// How many of those bodies the solver moved in the last step, neither asleep nor kinematic.
  static int AwakeBodyCount();
};

}  // namespace engine
