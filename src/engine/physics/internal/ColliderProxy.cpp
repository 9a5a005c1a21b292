/*
 * Keeps an enabled collider's physics side in line with its scene object. Refresh places the shape
 * and reports its extent to the index that triggers search; a solid collider without a body also
 * gets a static object in the solver. BeginStep must run before the solver and EndStep after it,
 * since the second measures the way from the start noted by the first.
 */
#include "engine/physics/internal/ColliderProxy.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float SCALE_TOLERANCE = 1e-4f;

/// Whether a step may move a collider on `body`: the solver holds the body and it is awake, or it was
/// moved for the step.
bool IsCarried(const BodyProxy* body, Vec3 moved) {
  return body && ((body->IsSolved() && !body->IsDormant()) || moved != ZERO);
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider)
    : world(PhysicsWorld::Shared()),
      collider(collider),
      sourceIdentity(collider.Identity()),
      object(collider.Object()),
      isTrigger(collider.isTrigger),
      ignoresAny(!collider.ignored.empty()) {
  Link();
}

ColliderProxy::~ColliderProxy() { Unlink(); }

bool ColliderProxy::Meets(const ColliderProxy& other) const {
  return world->LayersMeeting(layer).Contains(other.layer) && (!body || body != other.body) &&
         (!other.ignoresAny || !collider.Ignores(other.collider));
}

void ColliderProxy::Relink() {
  Unlink();
  Link();
}

// The layer and the carried flag come before Add, which files the entry by them. A running stay is
// kept, so relinking breaks no pairs; a body that detects nothing ends it, and a later Link draws
// a new number.
void ColliderProxy::Link() {
  layer = object.Layer();
  body = BodyProxy::Above(object);
  isShapeStale = true;
  isCarried = body != nullptr;
  if (body) body->Attach(*this);
  if (body && !body->Source().DetectsCollisions()) {
    stay = 0;
    return;
  }
  if (stay == 0) stay = world->NextStay();
  world->Colliders().Add(*this);
}

// Needs the old layer, body and slot, so it must run before Link replaces them.
void ColliderProxy::Unlink() {
  LeaveSolver();
  if (body) body->Detach(*this);
  if (stay != 0) world->Colliders().Remove(*this);
}

void ColliderProxy::LeaveSolver() {
  if (body && !isTrigger) body->Rebuild();
  if (!fixture) return;
  world->DisturbSleepers();
  world->Solver().removeCollisionObject(fixture.get());
  fixture.reset();
}

void ColliderProxy::Refresh() {
  const Vec3 newScale = glm::abs(object.WorldScale());
  // Squares are compared: 0.00005 on one axis gives 2.5e-9, under 1e-8, and keeps the shape. The
  // old scale stays too, so slow drift adds up until it counts.
  if (isShapeStale || SqrLength(newScale - scale) > SCALE_TOLERANCE * SCALE_TOLERANCE) {
    scale = newScale;
    BuildShape();
  }
  poseVersion = object.PoseVersion();
  isFixtureStale = true;
  shape->Place({object.ToWorldPoint(centre), object.Rotation()});
  world->Colliders().SetExtent(*this, shape->WorldExtent());
}

void ColliderProxy::BuildShape() {
  // The fixture points into the old shape, so it must go before emplace destroys that.
  LeaveSolver();
  centre = collider.centre;
  Geometry geometry = collider.GeometryAt(scale);
  if (isTrigger || body) geometry.triangles.clear();
  shape.emplace(std::move(geometry));
  shape->ForSolver().setUserPointer(this);
  isShapeStale = false;
}

void ColliderProxy::ApplySurfaceTo(btCollisionObject& solverObject) const {
  // The solver multiplies the two frictions.
  solverObject.setFriction(std::sqrt(std::max(0.0f, collider.friction)));
  solverObject.setRestitution(collider.bounce);
}

void ColliderProxy::PlaceFixture() {
  isFixtureStale = false;
  world->DisturbSleepers();
  if (fixture) {
    fixture->setWorldTransform(ToBullet(shape->WorldPose()));
    // The world does not refresh the boxes of sleeping objects, so a moved fixture needs this.
    world->Solver().updateSingleAabb(fixture.get());
    return;
  }
  fixture = std::make_unique<btCollisionObject>();
  fixture->setCollisionShape(&shape->ForSolver());
  fixture->setWorldTransform(ToBullet(shape->WorldPose()));
  fixture->forceActivationState(ISLAND_SLEEPING);
  ApplySurfaceTo(*fixture);
  world->Solver().addCollisionObject(fixture.get(), static_cast<int>(LayerMask::Only(layer).bits),
                                     static_cast<int>(world->LayersMeeting(layer).bits));
}

void ColliderProxy::NoteCarried(Vec3 moved) {
  if (const bool carried = IsCarried(body, moved); carried != isCarried) {
    isCarried = carried;
    world->Colliders().NoteMotion(*this);
  }
}

void ColliderProxy::BeginStep() {
  FollowObject();
  const Vec3 moved = body ? body->Moved() : ZERO;
  NoteCarried(moved);
  if (body) {
    stepStart = shape->WorldPose().position - moved;
  } else if (!isTrigger && (isFixtureStale || !fixture) && world->LayersMeeting(layer) != LayerMask()) {
    PlaceFixture();
  }
}

void ColliderProxy::EndStep() {
  // Only the solver moves anything within a step, and it moves bodies alone.
  if (!MovesInStep()) return;
  FollowObject();
  const Vec3 way = body ? shape->WorldPose().position - stepStart : ZERO;
  // At an inner radius of 0.5, a way of 0.6 counts as fast: 0.36 > 0.25.
  const bool isFast = SqrLength(way) > shape->InnerRadius() * shape->InnerRadius();
  // After a fast step the extent is written once more even at rest, or the index would keep the
  // swept one.
  if (!isFast && travel == ZERO) return;
  travel = isFast ? way : ZERO;
  world->Colliders().SetExtent(*this, shape->WorldExtent().Swept(-travel, ZERO));
}

void ColliderIndex::Add(ColliderProxy& collider) {
  auto& entries = layers[collider.layer];
  collider.indexSlot = static_cast<int>(entries.size());
  entries.push_back({{}, &collider, collider.isTrigger, !collider.MovesInStep()});
  if (collider.isTrigger) triggerCounts[collider.layer]++;
}

void ColliderIndex::Remove(ColliderProxy& collider) {
  auto& entries = layers[collider.layer];
  // The last entry fills the gap, and its collider must learn the new slot: removing slot 1 of 4
  // moves entry 3 there.
  entries.back().collider->indexSlot = collider.indexSlot;
  entries[collider.indexSlot] = entries.back();
  entries.pop_back();
  if (collider.isTrigger) triggerCounts[collider.layer]--;
}

void ColliderIndex::SetExtent(const ColliderProxy& collider, const Extent& extent) {
  // With no stay there is no entry, and the slot may be another's.
  if (collider.stay == 0) return;
  Entry& entry = layers[collider.layer][collider.indexSlot];
  entry.extent = extent;
  entry.isStill = !collider.MovesInStep();
}

void ColliderIndex::NoteMotion(const ColliderProxy& collider) {
  if (collider.stay != 0) layers[collider.layer][collider.indexSlot].isStill = !collider.MovesInStep();
}

}  // namespace engine
