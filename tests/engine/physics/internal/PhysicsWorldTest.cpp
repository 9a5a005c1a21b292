#include "engine/physics/internal/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>

namespace engine {
namespace {

/// A body at rest at `at`, kept in `bodies` and put into `world`.
btRigidBody& AddBody(btDynamicsWorld& world, std::deque<btRigidBody>& bodies, btCollisionShape& shape,
                     float mass, const btVector3& at) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
  body.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
  world.addRigidBody(&body);
  return body;
}

/// The body's place and speeds, as bits.
void AddMotion(std::vector<float>& state, const btRigidBody& body) {
  for (const btVector3& vector :
       {body.getWorldTransform().getOrigin(), body.getLinearVelocity(), body.getAngularVelocity()})
    state.insert(state.end(), {vector.x(), vector.y(), vector.z()});
}

/// A crowd of boxes falling onto a floor and one another, and a thin ball fired at a thin wall, in a world of
/// either kind.
template <class World>
class Scene {
 public:
  explicit Scene(bool isBallSwept) {
    world.setGravity({0, -9.81f, 0});
    Add(floor, 0, {0, -1, 0});
    Add(wall, 0, {0, 1, 6});
    for (int i = 0; i < 24; i++) {
      btRigidBody& box = Add(cube, 1, {static_cast<float>(i % 4) * 0.7f, 1.f + static_cast<float>(i / 4), 0});
      box.setAngularVelocity({0.3f * static_cast<float>(i % 3), 0, 0.1f});
    }
    btRigidBody& shot = Add(ball, 0.1f, {0, 1, -4});
    shot.setLinearVelocity({0, 0, 400});
    if (isBallSwept) {
      shot.setCcdMotionThreshold(0.01f);
      shot.setCcdSweptSphereRadius(0.05f);
    }
  }

  void Step() { world.stepSimulation(0.02f, 0); }

  /// Every body's pose and speeds, as bits.
  std::vector<float> State() const {
    std::vector<float> state;
    for (const btRigidBody& body : bodies) {
      const btTransform& pose = body.getWorldTransform();
      for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) state.push_back(pose.getBasis()[row][column]);
      }
      AddMotion(state, body);
    }
    return state;
  }

  float ShotZ() const { return bodies.back().getWorldTransform().getOrigin().z(); }

 private:
  btRigidBody& Add(btCollisionShape& shape, float mass, const btVector3& at) {
    return AddBody(world, bodies, shape, mass, at);
  }

  btBoxShape floor{{20, 1, 20}}, wall{{5, 5, 0.02f}}, cube{{0.3f, 0.3f, 0.3f}};
  btSphereShape ball{0.05f};
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &configuration};
  std::deque<btRigidBody> bodies;
};

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(PhysicsWorldTest, StepsEveryBodyToTheSameBitsAsBulletsOwnWorldWithOrWithoutASweptBody) {
  for (const bool isBallSwept : {false, true}) {
    SCOPED_TRACE(isBallSwept ? "swept" : "not swept");
    Scene<btDiscreteDynamicsWorld> plain(isBallSwept);
    Scene<PhysicsWorld::Dynamics> ours(isBallSwept);
    for (int step = 0; step < 150; step++) {
      plain.Step();
      ours.Step();
      ASSERT_TRUE(SameBits(ours.State(), plain.State())) << "at step " << step;
    }
    // The swept ball stops at the wall, and the other passes through it.
    EXPECT_EQ(ours.ShotZ() < 6, isBallSwept);
  }
}

/// A pile of boxes on a floor, from which bodies are taken out and put back while it settles, in a broadphase
/// with the given cache of pairs.
template <class Cache>
class Churn {
 public:
  Churn() {
    world.setGravity({0, -9.81f, 0});
    Add(floor, 0, {0, -1, 0});
    for (int i = 0; i < 40; i++) {
      Add(cube, 1,
          {static_cast<float>(i % 5) * 0.55f, 0.4f + static_cast<float>(i / 5) * 0.65f,
           static_cast<float>(i % 3) * 0.2f});
    }
  }

  /// Every few steps a body leaves, from here and there in the pile, and one that left earlier comes back.
  void Step(int step) {
    if (step % 3 == 0) {
      btRigidBody& leaving = bodies[1 + (step * 7) % (bodies.size() - 1)];
      if (leaving.isInWorld()) world.removeRigidBody(&leaving);
    }
    if (step % 5 == 0) {
      btRigidBody& returning = bodies[1 + (step * 11) % (bodies.size() - 1)];
      if (!returning.isInWorld()) world.addRigidBody(&returning);
    }
    world.stepSimulation(0.02f, 0);
  }

  /// The pairs and the manifolds by the order of their bodies, and every body's pose and speeds, as bits.
  std::vector<float> State() {
    std::vector<float> state;
    const auto indexOf = [this](const void* object) {
      for (std::size_t i = 0; i < bodies.size(); i++) {
        if (&bodies[i] == object) return static_cast<float>(i);
      }
      return -1.0f;
    };
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); i++) {
      state.push_back(indexOf(pairs[i].m_pProxy0->m_clientObject));
      state.push_back(indexOf(pairs[i].m_pProxy1->m_clientObject));
    }
    for (int i = 0; i < dispatcher.getNumManifolds(); i++) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      state.insert(state.end(), {indexOf(manifold.getBody0()), indexOf(manifold.getBody1()),
                                 static_cast<float>(manifold.getNumContacts())});
    }
    for (const btRigidBody& body : bodies) AddMotion(state, body);
    return state;
  }

 private:
  void Add(btCollisionShape& shape, float mass, const btVector3& at) {
    AddBody(world, bodies, shape, mass, at);
  }

  btBoxShape floor{{20, 1, 20}}, cube{{0.25f, 0.25f, 0.25f}};
  Cache cache;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase{&cache};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::deque<btRigidBody> bodies;
};

TEST(PhysicsWorldTest, TakingBodiesOutLeavesThePairsAndTheMotionAsBulletsOwnCacheWould) {
  Churn<btHashedOverlappingPairCache> plain;
  Churn<PhysicsWorld::PairCache> ours;
  for (int step = 0; step < 200; step++) {
    plain.Step(step);
    ours.Step(step);
    ASSERT_TRUE(SameBits(ours.State(), plain.State())) << "at step " << step;
  }
}

}  // namespace
}  // namespace engine
