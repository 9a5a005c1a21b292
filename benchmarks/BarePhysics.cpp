// The floor under a battle frame: Bullet alone stepping N crowding capsules, N flying trigger spheres and
// 0.15 N ragdolls. Frames are judged against it, so its scene must stay as it is.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdlib>
#include <deque>
#include <vector>

namespace bench {
namespace {

// Fixed, because the crowd drifts from step to step: each run then covers the same 500 steps of
// 0.02 s, or 10 simulated seconds.
constexpr int STEPS = 500;
constexpr int BONES = 7;

btTransform At(const btVector3& position) { return btTransform(btQuaternion::getIdentity(), position); }

class Crowd {
 public:
  explicit Crowd(int count) {
    // A fixed seed puts the shots in the same places on each run.
    std::srand(1);
    world.setGravity({0, -9.81f, 0});
    // Spares recomputing the bounds of sleeping objects, such as the static ground.
    world.setForceUpdateAllAabbs(false);
    Add(ground, 0, {0, -1, 0}, GROUND, -1);
    for (int i = 0; i < count; i++) AddUnit(i);
    for (int i = 0; i < count; i++) AddShot();
    // Multiplied before dividing, to stay in whole numbers: 100 units bring 15 ragdolls, or 105
    // bones.
    for (int i = 0; i < count * 3 / 20; i++) AddRagdoll(i);
  }

  void Step() {
    for (btRigidBody* unit : units) {
      // Multiplied axis by axis, this points to the centre. From (6, 0.9, 8) it is (-6, 0, -8), 10
      // long, which becomes a walk of (-1.2, 0, -1.6).
      btVector3 walk = unit->getWorldTransform().getOrigin() * btVector3(-1, 0, -1);
      walk = walk.length() > 3 ? walk.normalized() * 2 : btVector3(0, 0, 0);
      // Keeps the vertical speed, or gravity would be undone on each step.
      walk.setY(unit->getLinearVelocity().y());
      unit->setLinearVelocity(walk);
    }
    for (btRigidBody* shot : shots) {
      // At 25 a second a shot moves 0.5 a step, so it crosses the 40 units in about 80 steps and
      // starts over.
      if (btVector3& position = shot->getWorldTransform().getOrigin(); position.z() > 20) position.setZ(-20);
    }
    // With no substeps allowed, Bullet takes exactly one step of the length given.
    world.stepSimulation(0.02f, 0);
  }

 private:
  // A pair meets only if each one's mask holds the other's layer. So shots pass through the ground
  // and each other, and limbs touch nothing but the ground.
  enum Layer { GROUND = 1, UNIT = 2, SHOT = 4, LIMB = 8 };

  // A mass of 0 makes a static body, which needs no inertia.
  btRigidBody& Add(btCollisionShape& shape, float mass, const btVector3& position, int layer, int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
    body.setWorldTransform(At(position));
    world.addRigidBody(&body, layer, mask);
    // A body that fell asleep would make the later steps cheaper.
    if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
    return body;
  }

  void AddUnit(int index) {
    // Twenty to a row: unit 45 is in row 2, column 5, at x = -6, z = 2.4.
    const auto [row, column] = std::div(index, 20);
    units.push_back(&Add(capsule, 1, {column * 1.2f - 12, 0.9f, row * 1.2f}, UNIT, GROUND | UNIT | SHOT));
    units.back()->setAngularFactor(0);
  }

  void AddShot() {
    btRigidBody& shot = Add(ball, 0.1f, {std::rand() % 24 - 12.f, 1, std::rand() % 40 - 20.f}, SHOT, UNIT);
    shot.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Has to follow Add, since adding a body to the world gives it the world's gravity.
    shot.setGravity({0, 0, 0});
    shot.setLinearVelocity({0, 0, 25});
    shots.push_back(&shot);
  }

  void AddRagdoll(int index) {
    btRigidBody* previous = nullptr;
    for (int k = 0; k < BONES; k++) {
      btRigidBody& bone = Add(limb, 1, {index - 10.f, 0.4f + k * 0.5f, -8}, LIMB, GROUND);
      if (previous) {
        // The offsets meet halfway between two bones: those at 0.4 and 0.9 are joined at 0.65. The
        // flag stops linked bones from colliding.
        world.addConstraint(&joints.emplace_back(*previous, bone, At({0, 0.25f, 0}), At({0, -0.25f, 0})),
                            true);
      }
      previous = &bone;
    }
  }

  btBoxShape ground{{100, 1, 100}};
  btCapsuleShape capsule{0.4f, 1}, limb{0.12f, 0.25f};
  btSphereShape ball{0.15f};
  // Deques, because the world, the joints and the lists below keep pointers to the elements, which
  // must not move as more are added.
  std::deque<btRigidBody> bodies;
  std::deque<btConeTwistConstraint> joints;
  std::vector<btRigidBody*> units, shots;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared last, so that it is destroyed first, while the bodies and the parts it points to
  // still exist.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void BarePhysics(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range()));
  for ([[maybe_unused]] auto step : state) crowd.Step();
}

BENCHMARK(BarePhysics)->Arg(100)->Arg(200)->Arg(400)->Iterations(STEPS)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
