#include "engine/physics/internal/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

/// Passes of the solver over the contacts and joints of a step. Four look the same as eight did: a crowd
/// still holds apart and jostles, and a thrown ragdoll's limbs stray at most 8 cm from their sockets at the
/// kick (5 cm with eight; 10 with three, 16 with two). Halving them from eight took 8 % off a battle frame.
constexpr int SOLVER_ITERATIONS = 4;
/// The solver takes islands together until their contacts and joints pass this many. A crowd's islands are
/// mostly small; solved on their own, each one's rows stay in the cache through all the iterations, while a
/// batch of a hundred would be fetched anew for each. Islands never act on one another, so the motion is
/// the same either way.
constexpr int SOLVER_BATCH = 4;
/// How far ahead, in halves of its own size, the broadphase stretches a moving body's box. A crowd that
/// walks then leaves its boxes every few steps instead of every step, and each time it leaves one the
/// broadphase walks its trees for that body.
constexpr float BROADPHASE_LOOKAHEAD = 0.5f;

Global<std::shared_ptr<PhysicsWorld>> sharedWorld;

std::array<LayerMask, 32> ReadCollisionMatrix() {
  std::array<LayerMask, 32> matrix;
  for (const auto& [name, others] : Content::Data("layers.yaml")["collisions"].Entries()) {
    const int layer =
        std::countr_zero(Content::Read<LayerMask>(others.MakeList({others.MakeText(name)})).bits);
    const auto meeting = Content::Read<LayerMask>(others);
    matrix.at(layer).bits |= meeting.bits;
    for (int other = 0; other < std::ssize(matrix); other++) {
      if (meeting.Contains(other)) matrix[other].bits |= LayerMask::Only(layer).bits;
    }
  }
  return matrix;
}

bool IsCompound(const btCollisionAlgorithm& algorithm) {
  return typeid(algorithm) == typeid(btCompoundCollisionAlgorithm) ||
         typeid(algorithm) == typeid(btCompoundCompoundCollisionAlgorithm);
}

/// A compound passes here, and is asked again for each of its parts.
bool ShapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
  const ColliderProxy *a = ColliderProxy::Of(*first), *b = ColliderProxy::Of(*second);
  return !a || !b || a->Meets(*b);
}

btScalar GreaterBounce(const btCollisionObject* first, const btCollisionObject* second) {
  return std::max(first->getRestitution(), second->getRestitution());
}

const ColliderProxy& ColliderOf(const btCollisionObject& object, int part) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    shape = compound.getChildShape(Clamp(part, 0, compound.getNumChildShapes() - 1));
  }
  return *ColliderProxy::Of(*shape);
}

const btManifoldPoint& DeepestPoint(const btPersistentManifold& manifold) {
  int deepest = 0;
  for (int i = 1; i < manifold.getNumContacts(); i++) {
    if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance())
      deepest = i;
  }
  return manifold.getContactPoint(deepest);
}

/// Names the fields of a solver object that the pass over contacts reads, to ask for them ahead.
struct ObjectFields : btCollisionObject {
  static const void* ShapeField(const btCollisionObject& object) {
    return &(object.*(&ObjectFields::m_collisionShape));
  }
  static const void* FlagsField(const btCollisionObject& object) {
    return &(object.*(&ObjectFields::m_collisionFlags));
  }
};

/// The line that holds a manifold's bodies and its count of points, which follows its points.
void PrefetchCount(const btPersistentManifold& manifold) {
  __builtin_prefetch(&manifold.getContactPoint(0) + MANIFOLD_CACHE_SIZE);
}

/// Once its count has come in: the points that the deepest is looked for among, and the fields of its
/// bodies that are read.
void PrefetchContents(const btPersistentManifold& manifold) {
  if (manifold.getNumContacts() == 0) return;
  for (int i = 0; i < manifold.getNumContacts(); i++)
    __builtin_prefetch(&manifold.getContactPoint(i).m_distance1);
  for (const btCollisionObject* body : {manifold.getBody0(), manifold.getBody1()}) {
    __builtin_prefetch(ObjectFields::ShapeField(*body));
    __builtin_prefetch(ObjectFields::FlagsField(*body));
  }
}

/// Once its bodies have come in: their shapes, which name the colliders.
void PrefetchShapes(const btPersistentManifold& manifold) {
  if (manifold.getNumContacts() == 0) return;
  __builtin_prefetch(manifold.getBody0()->getCollisionShape());
  __builtin_prefetch(manifold.getBody1()->getCollisionShape());
}

void NoteFixtureTouch(const btCollisionObject& first, const btCollisionObject& second, int step) {
  if (!first.isStaticObject() && !second.isStaticObject()) return;
  // A manifold hands out our own bodies as constant.
  const_cast<btCollisionObject&>(first.isStaticObject() ? second : first).setUserIndex(step);
}

void StepWorld() {
  if (sharedWorld.Exists() && *sharedWorld) (*sharedWorld)->Step(Time::Delta());
}

const FrameTask STEP_WORLD(Phase::Solver, &StepWorld);
const ContentCheck COLLISION_MATRIX("collision matrix", [](Validator&) { ReadCollisionMatrix(); });

}  // namespace

// Bullet's pass predicts each body's motion and only then looks at its threshold for a sweep, which for
// our bodies is always 0: at 200 enemies that was 0.15 M instructions of each battle frame.
void PhysicsWorld::Dynamics::createPredictiveContacts(btScalar seconds) {
  releasePredictiveContacts();
  bool isAnySwept = false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); i++) {
    m_nonStaticRigidBodies[i]->setHitFraction(1);
    isAnySwept |= m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0;
  }
  if (isAnySwept) {
    createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), seconds);
  }
}

// Bullet hides the setter on this class, though not on the interface.
PhysicsWorld::PairCache::PairCache() {
  static_cast<btOverlappingPairCache&>(*this).setInternalGhostPairCallback(&partners);
}

btBroadphasePair* PhysicsWorld::PairCache::Partners::addOverlappingPair(btBroadphaseProxy* first,
                                                                        btBroadphaseProxy* second) {
  of[first].push_back(second);
  of[second].push_back(first);
  return nullptr;
}

void* PhysicsWorld::PairCache::Partners::removeOverlappingPair(btBroadphaseProxy* first,
                                                               btBroadphaseProxy* second, btDispatcher*) {
  // A list is kept while its proxy lasts, so that pairs that come and go make no new ones.
  const auto forget = [this](const btBroadphaseProxy* from, const btBroadphaseProxy* partner) {
    if (const auto list = of.find(from); list != of.end()) std::erase(list->second, partner);
  };
  forget(first, second);
  forget(second, first);
  return nullptr;
}

// The cache lets go of such pairs one by one, and so tells of each.
void PhysicsWorld::PairCache::Partners::removeOverlappingPairsContainingProxy(btBroadphaseProxy*,
                                                                              btDispatcher*) {}

std::span<btBroadphasePair*> PhysicsWorld::PairCache::PairsOf(const btBroadphaseProxy* proxy) {
  found.clear();
  const auto list = partners.of.find(proxy);
  if (list == partners.of.end()) return {};
  for (btBroadphaseProxy* partner : list->second) {
    if (btBroadphasePair* pair = findPair(const_cast<btBroadphaseProxy*>(proxy), partner))
      found.push_back(pair);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A pass over the pair array would clean the proxy's pairs in the order in which they lie there.
void PhysicsWorld::PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  for (btBroadphasePair* pair : PairsOf(proxy)) cleanOverlappingPair(*pair, dispatcher);
}

// A pass over the pair array lets go of the first of the proxy's pairs that it meets and puts the last pair
// in its place, where it looks again. So the pair that goes next is always the one that lies first.
void PhysicsWorld::PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                                    btDispatcher* dispatcher) {
  for (std::span<btBroadphasePair*> pairs = PairsOf(proxy); !pairs.empty(); pairs = PairsOf(proxy)) {
    removeOverlappingPair(pairs.front()->m_pProxy0, pairs.front()->m_pProxy1, dispatcher);
  }
  // Its pairs are all gone: the broadphase asks for this as the proxy goes.
  partners.of.erase(proxy);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                       btBroadphaseProxy* second) const {
  const auto isDynamic = [](const btBroadphaseProxy* proxy) {
    return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
  };
  return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
         (isDynamic(first) || isDynamic(second));
}

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* first,
                                              const btCollisionObject* second) {
  return btCollisionDispatcher::needsCollision(first, second) &&
         ShapesMeet(first->getCollisionShape(), second->getCollisionShape());
}

void PhysicsWorld::Dispatcher::FindNearContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                                const btDispatcherInfo& info) {
  const btBroadphaseProxy &first = *pair.m_pProxy0, &second = *pair.m_pProxy1;
  const btScalar gap =
      std::max({first.m_aabbMin.x() - second.m_aabbMax.x(), second.m_aabbMin.x() - first.m_aabbMax.x(),
                first.m_aabbMin.y() - second.m_aabbMax.y(), second.m_aabbMin.y() - first.m_aabbMax.y(),
                first.m_aabbMin.z() - second.m_aabbMax.z(), second.m_aabbMin.z() - first.m_aabbMax.z()});
  // The boxes hold the shapes with a margin on each side. The full test would find no point, and would let go
  // of each kept one that has come off its spot or apart by more than the threshold: shapes this far apart
  // have gone at least one of those ways, unless one has passed right through the other.
  const btScalar apart = gap + 2 * gContactBreakingThreshold;
  const auto isApart = [apart](btScalar threshold) { return apart * apart > 2 * threshold * threshold; };
  // A pair that was found parted and empty needs no visit to its algorithm or manifolds while it stays so.
  if (gap > 0 && pair.m_algorithm && IsEmptyWhileApart(pair) && isApart(EmptyThreshold(pair))) return;
  pair.m_internalTmpValue = 0;
  // A compound frees the parts of a pair that has parted, and another pass would keep them.
  if (gap <= 0 || !pair.m_algorithm || IsCompound(*pair.m_algorithm))
    return defaultNearCallback(pair, dispatcher, info);
  btManifoldArray& manifolds = static_cast<Dispatcher&>(dispatcher).parted;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  btScalar greatestThreshold = 0;
  for (int i = 0; i < manifolds.size(); i++) {
    const btScalar threshold = manifolds[i]->getContactBreakingThreshold();
    if (!isApart(threshold)) return defaultNearCallback(pair, dispatcher, info);
    greatestThreshold = std::max(greatestThreshold, threshold);
  }
  bool isEmpty = true;
  for (int i = 0; i < manifolds.size(); i++) {
    if (manifolds[i]->getNumContacts() == 0) continue;
    // A pair that is not tested, such as two sleepers, keeps its points.
    if (dispatcher.needsCollision(static_cast<const btCollisionObject*>(first.m_clientObject),
                                  static_cast<const btCollisionObject*>(second.m_clientObject))) {
      manifolds[i]->clearManifold();
    } else {
      isEmpty = false;
    }
  }
  if (isEmpty) MarkEmptyWhileApart(pair, greatestThreshold);
}

// Only the narrow test adds points to a pair's manifolds, and it runs nowhere but here, so a pair keeps the
// mark until it comes here with its boxes meeting or too near. The pair cache leaves the field to its user,
// copies it with the pair, and clears it for a new one.
bool PhysicsWorld::Dispatcher::IsEmptyWhileApart(const btBroadphasePair& pair) {
  return pair.m_internalTmpValue != 0;
}

btScalar PhysicsWorld::Dispatcher::EmptyThreshold(const btBroadphasePair& pair) {
  return std::bit_cast<float>(pair.m_internalTmpValue);
}

void PhysicsWorld::Dispatcher::MarkEmptyWhileApart(btBroadphasePair& pair, btScalar threshold) {
  // A threshold of 0 would read as no mark; the least positive one is as good for the test.
  pair.m_internalTmpValue =
      std::bit_cast<int>(std::max(static_cast<float>(threshold), std::numeric_limits<float>::denorm_min()));
}

const std::shared_ptr<PhysicsWorld>& PhysicsWorld::Shared() {
  if (!*sharedWorld) *sharedWorld = std::make_shared<PhysicsWorld>();
  return *sharedWorld;
}

PhysicsWorld::PhysicsWorld() : matrix(ReadCollisionMatrix()) {
  gCompoundChildShapePairCallback = &ShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ShapesMeet;
  gCalculateCombinedRestitutionCallback = &GreaterBounce;
  solver.getPairCache()->setOverlapFilterCallback(&pairFilter);
  solver.setForceUpdateAllAabbs(false);
  broadphase.setVelocityPrediction(BROADPHASE_LOOKAHEAD);
  solver.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
  solver.getSolverInfo().m_minimumSolverBatchSize = SOLVER_BATCH;
  dispatcher.setNearCallback(&Dispatcher::FindNearContacts);
}

template <class Visit>
void PhysicsWorld::ForEachBody(Visit visit) {
  constexpr std::size_t AHEAD = 8, PARTS_AHEAD = 4, OBJECT_AHEAD = 2;
  for (std::size_t i = 0; i < bodies.size(); i++) {
    if (i + AHEAD < bodies.size()) bodies[i + AHEAD]->Prefetch();
    if (i + PARTS_AHEAD < bodies.size()) bodies[i + PARTS_AHEAD]->PrefetchParts();
    if (i + OBJECT_AHEAD < bodies.size()) bodies[i + OBJECT_AHEAD]->PrefetchObject();
    visit(*bodies[i]);
  }
}

void PhysicsWorld::Step(float seconds) {
  colliders.ForEach(LayerMask::All(), [](ColliderProxy& collider) { collider.BeginStep(); });
  BuildQueuedBodies();
  ForEachBody([seconds](BodyProxy& body) { body.WriteToSolver(seconds); });
  areSleepersDisturbed = false;
  solver.stepSimulation(seconds, 0);
  stepsSolved++;
  ForEachBody([seconds](BodyProxy& body) { body.ReadFromSolver(seconds); });

  // Contacts are read first: a collider that finds its scale changed takes its own out of the solver.
  FindContacts();
  colliders.ForEachMovable([](ColliderProxy& collider) { collider.EndStep(); });
  colliders.ForEachTriggerNearAny(matrix, [this](const ColliderProxy& trigger) { FindOverlapsOf(trigger); });
  overlaps.Report();
  contacts.Report();
}

void PhysicsWorld::BuildQueuedBodies() {
  for (BodyProxy* body : toBuild) body->Build();
  for (BodyProxy* body : toBuild) body->BuildJoints();
  toBuild.clear();
}

void PhysicsWorld::FindContacts() {
  // Most of this pass waits for manifolds, solver objects and shapes scattered on the heap, so each is
  // asked for a few manifolds ahead of its turn, once what points to it has come in.
  constexpr int AHEAD = 8, CONTENTS_AHEAD = 4, SHAPES_AHEAD = 2;
  const btPersistentManifold* const* manifolds = dispatcher.getInternalManifoldPointer();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; i++) {
    if (i + AHEAD < count) PrefetchCount(*manifolds[i + AHEAD]);
    if (i + CONTENTS_AHEAD < count) PrefetchContents(*manifolds[i + CONTENTS_AHEAD]);
    if (i + SHAPES_AHEAD < count) PrefetchShapes(*manifolds[i + SHAPES_AHEAD]);
    const btPersistentManifold& manifold = *manifolds[i];
    if (manifold.getNumContacts() == 0) continue;
    NoteFixtureTouch(*manifold.getBody0(), *manifold.getBody1(), stepsSolved);
    const btManifoldPoint& point = DeepestPoint(manifold);
    contacts.Add(ColliderOf(*manifold.getBody0(), point.m_index0),
                 ColliderOf(*manifold.getBody1(), point.m_index1),
                 {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
  }
}

void PhysicsWorld::FindOverlapsOf(const ColliderProxy& trigger) {
  const Shape& shape = trigger.Placed();
  const Extent swept = shape.WorldExtent().Swept(-trigger.Travel(), ZERO);
  colliders.ForEachNear(swept, matrix[trigger.Layer()], [&](const ColliderProxy& other) {
    const bool isFoundByOther = other.IsTrigger() && other.Stay() <= trigger.Stay();
    if (isFoundByOther || !trigger.Meets(other)) return;
    const Vec3 path = trigger.Travel() - other.Travel();
    if (path == ZERO) {
      if (shape.Overlaps(other.Placed())) overlaps.Add(trigger, other, {.moment = 1});
      return;
    }
    // The thinner of the two sets the pace of the sweep.
    const auto moment = shape.InnerRadius() < other.Placed().InnerRadius()
                            ? shape.FirstTouch(other.Placed(), -path, path)
                            : other.Placed().FirstTouch(shape, path, -path);
    if (moment) overlaps.Add(trigger, other, {.moment = *moment});
  });
}

void PhysicsWorld::Add(BodyProxy& body, btRigidBody& solverBody, LayerMask layers, LayerMask meeting) {
  const auto isOuter = [](const BodyProxy* a, const BodyProxy* b) { return a->Depth() < b->Depth(); };
  bodies.insert(std::upper_bound(bodies.begin(), bodies.end(), &body, isOuter), &body);
  solver.addRigidBody(&solverBody, static_cast<int>(layers.bits), static_cast<int>(meeting.bits));
}

void PhysicsWorld::Remove(BodyProxy& body, btRigidBody& solverBody) {
  while (solverBody.getNumConstraintRefs() > 0) {
    btTypedConstraint* constraint = solverBody.getConstraintRef(0);
    solver.removeConstraint(constraint);
    std::erase_if(joints, [&](const ActiveJoint& active) { return active.constraint.get() == constraint; });
  }
  solver.removeRigidBody(&solverBody);
  std::erase(bodies, &body);
}

bool PhysicsWorld::HoldsJoint(Id joint) const {
  return std::ranges::any_of(joints, [&](const ActiveJoint& active) { return active.joint == joint; });
}

void PhysicsWorld::AddJoint(Id joint, std::unique_ptr<btTypedConstraint> constraint) {
  solver.addConstraint(constraint.get(), true);
  joints.push_back({joint, std::move(constraint)});
}

}  // namespace engine
