#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/PairSet.h"

namespace engine {

/// The one physics world of an application. Bullet solves only solid contacts and joints; forces, drag,
/// triggers, sweeps and queries are ours. Every proxy shares it, so it outlives them in whatever order an
/// application is torn down. Making it throws a `ContentError` if the collision matrix is wrong.
class PhysicsWorld {
 public:
  /// Bullet's world, less a pass of its step that works out where every body would go and then throws it
  /// away unless the body asks to be swept. None of ours does; one that did would be swept as before.
  class Dynamics : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

   protected:
    void createPredictiveContacts(btScalar seconds) override;
  };

  /// Bullet's cache of pairs, which lets go of a body's pairs without a pass over every pair in the world.
  /// Each body keeps a list of those it is paired with, and its pairs are let go of one by one in the order
  /// in which such a pass would have met them, so that what is left lies in the same order as before.
  class PairCache : public btHashedOverlappingPairCache {
   public:
    PairCache();
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

   private:
    /// Told by the cache of each pair that it makes or lets go of.
    struct Partners : btOverlappingPairCallback {
      btBroadphasePair* addOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second) override;
      void* removeOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second,
                                  btDispatcher* dispatcher) override;
      void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

      std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> of;
    };

    /// The place in the pair array of each of the proxy's pairs, lowest first.
    std::span<btBroadphasePair*> PairsOf(const btBroadphaseProxy* proxy);

    Partners partners;
    std::vector<btBroadphasePair*> found;
  };

  static const std::shared_ptr<PhysicsWorld>& Shared();

  PhysicsWorld();

  void Step(float seconds);
  int StepsSolved() const { return stepsSolved; }

  LayerMask LayersMeeting(int layer) const { return matrix[layer]; }
  ColliderIndex& Colliders() { return colliders; }
  btDiscreteDynamicsWorld& Solver() { return solver; }
  std::uint32_t NextStay() { return ++lastStay; }

  /// Whether in the last step it touched a collider that has no body.
  bool TouchesFixture(const btCollisionObject& solverBody) const {
    return solverBody.getUserIndex() == stepsSolved;
  }
  /// Something that a sleeping body may lie on has moved or gone, so the next step solves them all.
  void DisturbSleepers() { areSleepersDisturbed = true; }
  bool AreSleepersDisturbed() const { return areSleepersDisturbed; }

  void QueueBuild(BodyProxy& body) { toBuild.push_back(&body); }
  void CancelBuild(BodyProxy& body) { std::erase(toBuild, &body); }
  void Add(BodyProxy& body, btRigidBody& solverBody, LayerMask layers, LayerMask meeting);
  /// Its joints go with it.
  void Remove(BodyProxy& body, btRigidBody& solverBody);
  bool HoldsJoint(Id joint) const;
  void AddJoint(Id joint, std::unique_ptr<btTypedConstraint> constraint);

 private:
  /// Pairs solver objects by layer, and only when one of them can be pushed.
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  };
  /// Applies the rules that hold between single colliders.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;
    /// The broadphase keeps a pair for as long as their stretched boxes meet, which in a crowd is long
    /// after the two have parted. Once their own boxes are apart the narrow test could find no contact, so
    /// it is passed over, and only the points kept from an earlier step are let go. A pair is tested in
    /// full the first time, so that the solver meets contacts in the order it always has.
    static void FindNearContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info);
    /// A pair whose manifolds were all let go of while its boxes were apart is marked with the greatest of
    /// their thresholds, so that the next steps can pass it over as long as it stays as far apart.
    static bool IsEmptyWhileApart(const btBroadphasePair& pair);
    static btScalar EmptyThreshold(const btBroadphasePair& pair);
    static void MarkEmptyWhileApart(btBroadphasePair& pair, btScalar threshold);

    btManifoldArray parted;
  };
  struct ActiveJoint {
    Id joint;
    std::unique_ptr<btTypedConstraint> constraint;
  };

  /// Loads each body's proxy well ahead of its turn, and what it points to a little later, since such a
  /// pass mostly waits for memory. The visit must not add or remove bodies.
  template <class Visit>
  void ForEachBody(Visit visit);
  void BuildQueuedBodies();
  void FindContacts();
  void FindOverlapsOf(const ColliderProxy& trigger);

  std::array<LayerMask, 32> matrix;
  PairFilter pairFilter;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  PairCache pairCache;
  btDbvtBroadphase broadphase{&pairCache};
  btSequentialImpulseConstraintSolver constraintSolver;
  Dynamics solver{&dispatcher, &broadphase, &constraintSolver, &configuration};

  ColliderIndex colliders;
  /// Outer bodies come first, so that a nested one is posed after all that carries it.
  std::vector<BodyProxy*> bodies;
  std::vector<BodyProxy*> toBuild;
  std::vector<ActiveJoint> joints;
  PairSet contacts{Hook::ContactBegan, Hook::ContactEnded};
  PairSet overlaps{Hook::TriggerEntered, Hook::TriggerLeft};
  std::uint32_t lastStay = 0;
  int stepsSolved = 0;
  bool areSleepersDisturbed = false;
};

}  // namespace engine
