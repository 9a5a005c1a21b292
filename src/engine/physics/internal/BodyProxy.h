#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/ColliderProxy.h"

namespace engine {

/// An enabled body as the physics world sees it; the body owns it. Velocities and forces live in the
/// `RigidBody` between steps, so any other change simply drops the solver's body, and the next step builds
/// a new one. A kinematic body without solid colliders, such as the bone of a living soldier, has none
/// and costs nothing. The destructor touches no scene object.
class BodyProxy {
 public:
  explicit BodyProxy(RigidBody& body);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  /// That of the nearest enabled body at or above the object; null for none.
  static BodyProxy* Above(const SceneObject& object);

  RigidBody& Source() const { return body; }
  const std::vector<ColliderProxy*>& Colliders() const { return colliders; }
  void Attach(ColliderProxy& collider) { colliders.push_back(&collider); }
  void Detach(ColliderProxy& collider) { std::erase(colliders, &collider); }
  /// The middle of its solid colliders, in the world.
  Vec3 Middle() const;

  /// Leaves the solver now, and is built anew at the next step.
  void Rebuild();
  void NoteMove(Vec3 way);
  /// How far it has been moved, as opposed to teleported, for this step.
  Vec3 Moved() const;
  /// Whether the solver holds it, or will once the step builds it: otherwise only its object's writes move
  /// it, and none comes within a step.
  bool IsSolved() const { return simulated || isWaitingForBuild; }
  /// Whether it slept through the last step and was left where it lay, so that nothing in the step moved
  /// its colliders.
  bool IsDormant() const { return isDormant; }
  /// How many objects were above it when it was built.
  int Depth() const { return depth; }

  // A step calls these in this order; the first two only after a `Rebuild`.
  void Build();
  void BuildJoints();
  void WriteToSolver(float seconds);
  void ReadFromSolver(float seconds);
  /// Starts loading the proxy itself, and then what it points to, for a pass over every body.
  void Prefetch() const { __builtin_prefetch(this); }
  void PrefetchParts() const;
  /// Once its parts have been loaded: starts loading its object.
  void PrefetchObject() const { __builtin_prefetch(&object); }

 private:
  struct Simulated;

  void LeaveSolver();
  btCollisionShape& BuildShape();
  void BuildSolverBody(btCollisionShape& shape);
  void BuildJoint(const Joint& joint);
  Pose ObjectPose() const;
  bool IsAsleep() const;
  bool MaySleep() const;
  /// Still for long enough, under gravity, with nothing that pushes it.
  bool IsAtRest() const;
  bool MayJoinedBodiesSleep() const;
  void NoteSettling(float seconds);
  void LieStill(float seconds);
  void FollowObject();
  void FollowColliders();
  void Accelerate(float seconds);
  void AdvanceToFirstHit(float seconds);

  // What the passes over bodies and colliders read of it comes first.
  std::shared_ptr<PhysicsWorld> world;
  std::unique_ptr<Simulated> simulated;
  RigidBody& body;
  /// The body's, kept here so that a pass over bodies finds it without a visit to the body.
  SceneObject& object;
  Vec3 moved;
  int movedForStep = -1;
  bool isWaitingForBuild = false;
  bool isDormant = false;
  int depth = 0;
  std::vector<ColliderProxy*> colliders;
};

}  // namespace engine
