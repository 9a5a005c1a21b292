/*
 * Answers ray and overlap queries by going through the colliders on the masked layers, and counts
 * the solver's objects. Each candidate follows its object before it is tested. Rays keep a single
 * nearest hit, while overlaps are gathered in one shared list, sorted and then copied out for the
 * caller.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

struct Found {
  bool operator<(const Found& other) const {
    // Colliders at equal distance are ordered by identity, so ties do not depend on the order of
    // the visit.
    return std::pair(sqrDistance, collider->Identity()) <
           std::pair(other.sqrDistance, other.collider->Identity());
  }

  float sqrDistance;
  Collider* collider;
};

/// Kept between queries, so that they allocate nothing.
Global<std::vector<Found>> lastFound;

template <class Visit>
void ForEachCandidate(LayerMask mask, Triggers triggers, Visit visit) {
  PhysicsWorld::Shared()->Colliders().ForEach(mask, [&](ColliderProxy& collider) {
    if (collider.IsTrigger() && triggers == Triggers::Skip) return;
    collider.FollowObject();
    visit(collider);
  });
}

/// Nearest first.
const std::vector<Found>& FindOverlaps(Geometry geometry, const Pose& pose, LayerMask mask,
                                       Triggers triggers) {
  Shape probe(std::move(geometry));
  probe.Place(pose);
  // The result refers to this shared list, so it must be used before the next overlap query clears
  // it.
  std::vector<Found>& found = *lastFound;
  found.clear();
  ForEachCandidate(mask, triggers, [&](const ColliderProxy& collider) {
    const Shape& shape = collider.Placed();
    // The extents are compared first, so the closer test runs only where they touch.
    if (!probe.WorldExtent().Touches(shape.WorldExtent()) || !shape.Overlaps(probe)) return;
    // Distance counts to the shape's position, not its surface: a large box centred 5 away is
    // stored with 25 and comes after a small one at 3, with 9, even if its side is nearer.
    found.push_back({SqrLength(shape.WorldPose().position - pose.position), &collider.Source()});
  });
  std::sort(found.begin(), found.end());
  return found;
}

std::span<Collider*> Fill(std::span<Collider*> buffer, const std::vector<Found>& found) {
  // Seven found for a buffer of four gives the nearest four; two found gives a span of two, and
  // the rest of the buffer is left untouched.
  const auto filled = buffer.first(std::min(buffer.size(), found.size()));
  for (std::size_t i = 0; i < filled.size(); i++) filled[i] = found[i].collider;
  return filled;
}

Geometry BoxOf(Vec3 halfSize) { return {.kind = Geometry::Kind::Box, .halfSize = halfSize}; }

/// Keeps the nearest hit of the colliders that it is tried on.
class NearestHit {
 public:
  NearestHit(Vec3 origin, Vec3 direction, float maxDistance)
      : origin(origin), direction(Normalized(direction)), reach(maxDistance) {
    // The sum is not finite if either vector is not, so one check covers both. A reach of 0 makes
    // every `Try` a miss. Here `direction` is the argument as given, and `this->direction` the
    // normalised one.
    if (!IsFinite(origin + direction) || this->direction == ZERO) reach = 0;
  }

  void Try(const ColliderProxy& collider) {
    const auto hit = reach > 0 ? collider.Placed().Raycast(origin, direction, reach) : std::nullopt;
    if (!hit) return;
    nearest = hit;
    nearest->collider = &collider.Source();
    // Each hit shortens the ray for the next collider: after one at 40 of 100, the rest are tried
    // only up to 40. So the last hit kept is the nearest, in whatever order they come.
    reach = hit->distance;
  }
  const std::optional<RayHit>& Result() const { return nearest; }

 private:
  Vec3 origin, direction;
  float reach;
  std::optional<RayHit> nearest;
};

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
  NearestHit ray(origin, direction, maxDistance);
  ForEachCandidate(mask, triggers, [&](const ColliderProxy& collider) { ray.Try(collider); });
  return ray.Result();
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, const Collider& collider,
                                       float maxDistance) {
  NearestHit ray(origin, direction, maxDistance);
  // A collider without a proxy gives no hit. Neither layers nor triggers are filtered here, as the
  // caller has named the collider.
  if (ColliderProxy* present = ColliderProxy::Of(collider)) {
    present->FollowObject();
    ray.Try(*present);
  }
  return ray.Result();
}

std::span<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                                            std::span<Collider*> buffer, Triggers triggers) {
  return Fill(buffer, FindOverlaps({.radius = radius}, {centre}, mask, triggers));
}

std::span<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                         std::span<Collider*> buffer, Triggers triggers) {
  return Fill(buffer, FindOverlaps(BoxOf(halfSize), {centre, rotation}, mask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                           Triggers triggers) {
  const auto& found = FindOverlaps(BoxOf(halfSize), {centre, rotation}, mask, triggers);
  // Sized to the number found, so that `Fill` cuts nothing off.
  std::vector<Collider*> all(found.size());
  Fill(all, found);
  return all;
}

LayerMask Physics::LayersMeeting(int layer) { return PhysicsWorld::Shared()->LayersMeeting(layer); }

// Static and kinematic objects in the solver count as well.
int Physics::BodyCount() { return PhysicsWorld::Shared()->Solver().getNumCollisionObjects(); }

int Physics::AwakeBodyCount() {
  const btCollisionObjectArray& objects = PhysicsWorld::Shared()->Solver().getCollisionObjectArray();
  int awake = 0;
  for (int i = 0; i < objects.size(); i++) {
    // Only `ISLAND_SLEEPING` counts as asleep; a body that is merely about to be put to sleep is
    // still awake.
    awake += !objects[i]->isStaticOrKinematicObject() && objects[i]->getActivationState() != ISLAND_SLEEPING;
  }
  return awake;
}

}  // namespace engine
