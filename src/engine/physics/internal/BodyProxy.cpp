#include "engine/physics/internal/BodyProxy.h"

#include <algorithm>
#include <array>

#include "engine/physics/Joint.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

/// A body that has moved less than this keeps its object's pose, so nothing that hangs on it is redone.
constexpr float REST_TOLERANCE = 2e-5f;
constexpr float STILL_SECONDS_TO_SLEEP = 0.2f;
/// Joints and contacts keep a ragdoll on the ground rocking a little for as long as it lies there, so a
/// joined body counts as settled when it moves slower than these: what it would still move before it goes
/// is a few millimetres, and a turn of a few degrees.
constexpr float SETTLED_SPEED = 0.2f, SETTLED_SPIN = 1.0f;
constexpr float SHAPE_TOLERANCE = 1e-3f;
constexpr float MAX_SPEED = 1000;

/// 1 for each axis that is not locked.
Vec3 FreeAxes(Axes locked) {
  const int bits = static_cast<int>(locked);
  return {bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1};
}

Vec3 Dragged(Vec3 velocity, float drag, float seconds) {
  return velocity * std::max(0.0f, 1 - drag * seconds);
}

}  // namespace

struct BodyProxy::Simulated {
  /// The solver's body sits at the centre of mass.
  Pose CentreOf(const Pose& object) const {
    return {object.position + object.rotation * centre, object.rotation};
  }

  // What every step reads comes first.
  /// From the object's origin to the centre of mass: metres along the object's axes.
  Vec3 centre;
  /// The pose on which the object and the solver last agreed.
  Pose agreedCentre;
  std::optional<std::uint32_t> agreedVersion;
  float stillSeconds = 0;
  /// For a joined body: for how long it has moved no faster than a settled one.
  float settledSeconds = 0;
  /// The least inner radius of the solids: a body that moves less in a step skips nothing.
  float thinnest = std::numeric_limits<float>::infinity();
  std::vector<ColliderProxy*> solids;
  std::optional<btCompoundShape> compound;
  /// Gives a body without solid colliders its inertia. It meets nothing.
  btSphereShape standIn{0.5f};
  std::optional<btRigidBody> solverBody;
};

BodyProxy::BodyProxy(RigidBody& body) : world(PhysicsWorld::Shared()), body(body), object(body.Object()) {
  Rebuild();
}

BodyProxy::~BodyProxy() {
  LeaveSolver();
  if (isWaitingForBuild) world->CancelBuild(*this);
  for (ColliderProxy* collider : colliders) collider->ForgetBody();
}

BodyProxy* BodyProxy::Above(const SceneObject& object) {
  for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
    const auto* body = holder->GetComponent<RigidBody>();
    if (body && body->proxy) return body->proxy.get();
  }
  return nullptr;
}

Vec3 BodyProxy::Middle() const {
  Vec3 sum;
  float count = 0;
  for (const ColliderProxy* collider : colliders) {
    if (collider->IsTrigger()) continue;
    sum += collider->Source().Object().ToWorldPoint(collider->Source().Centre());
    count++;
  }
  return count > 0 ? sum / count : body.Position();
}

void BodyProxy::Rebuild() {
  LeaveSolver();
  if (!std::exchange(isWaitingForBuild, true)) world->QueueBuild(*this);
}

void BodyProxy::LeaveSolver() {
  isDormant = false;
  if (!simulated) return;
  world->Remove(*this, *simulated->solverBody);
  simulated.reset();
}

void BodyProxy::NoteMove(Vec3 way) {
  moved = Moved() + way;
  movedForStep = world->StepsSolved();
}

Vec3 BodyProxy::Moved() const { return movedForStep == world->StepsSolved() ? moved : ZERO; }

Pose BodyProxy::ObjectPose() const { return {object.Position(), object.Rotation()}; }

void BodyProxy::Build() {
  isWaitingForBuild = false;
  std::vector<ColliderProxy*> solids;
  for (ColliderProxy* collider : colliders) {
    if (!collider->IsTrigger() && body.detectsCollisions) solids.push_back(collider);
  }
  if (body.isKinematic && solids.empty()) return;

  depth = 0;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) depth++;
  simulated = std::make_unique<Simulated>();
  simulated->solids = std::move(solids);
  for (const ColliderProxy* solid : simulated->solids) {
    simulated->thinnest = std::min(simulated->thinnest, solid->Placed().InnerRadius());
  }
  simulated->centre = body.CentreOfMass() * object.WorldScale();
  simulated->agreedCentre = simulated->CentreOf(ObjectPose());
  BuildSolverBody(BuildShape());
}

btCollisionShape& BodyProxy::BuildShape() {
  const auto& solids = simulated->solids;
  if (solids.empty()) return simulated->standIn;
  const Pose& centre = simulated->agreedCentre;
  if (solids.size() == 1 && &solids[0]->Source().Object() == &object &&
      solids[0]->Placed().WorldPose().IsNear(centre, SHAPE_TOLERANCE)) {
    return solids[0]->Placed().ForSolver();
  }
  btCompoundShape& compound = simulated->compound.emplace();
  for (const ColliderProxy* solid : solids) {
    compound.addChildShape(ToBullet(centre.ToLocal(solid->Placed().WorldPose())),
                           &solid->Placed().ForSolver());
  }
  return compound;
}

void BodyProxy::BuildSolverBody(btCollisionShape& shape) {
  const float mass = body.isKinematic ? 0 : body.mass;
  btVector3 inertia(0, 0, 0);
  shape.calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo settings(mass, nullptr, &shape, inertia);
  settings.m_startWorldTransform = ToBullet(simulated->agreedCentre);

  btRigidBody& solverBody = simulated->solverBody.emplace(settings);
  solverBody.setCollisionFlags(body.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  solverBody.setFlags(BT_DISABLE_WORLD_GRAVITY);
  solverBody.forceActivationState(DISABLE_DEACTIVATION);
  solverBody.setLinearFactor(ToBullet(FreeAxes(body.locks.position)));
  solverBody.setAngularFactor(ToBullet(FreeAxes(body.locks.rotation)));
  if (!simulated->solids.empty()) simulated->solids[0]->ApplySurfaceTo(solverBody);

  LayerMask layers, meeting;
  for (const ColliderProxy* solid : simulated->solids) {
    layers.bits |= LayerMask::Only(solid->Layer()).bits;
    meeting.bits |= world->LayersMeeting(solid->Layer()).bits;
  }
  world->Add(*this, solverBody, layers, meeting);
}

void BodyProxy::BuildJoints() {
  if (!simulated) return;
  for (const auto& joint : body.joints) {
    if (joint && joint->body && joint->connectedBody && !world->HoldsJoint(joint.Identity()))
      BuildJoint(*joint);
  }
}

void BodyProxy::BuildJoint(const Joint& joint) {
  const auto simulatedOf = [](const RigidBody& end) {
    return end.proxy ? end.proxy->simulated.get() : nullptr;
  };
  Simulated* limb = simulatedOf(*joint.body);
  Simulated* trunk = simulatedOf(*joint.connectedBody);
  if (!limb || !trunk || (joint.body->isKinematic && joint.connectedBody->isKinematic)) return;

  // The solver twists about the x axis of the joint's frame.
  const Pose frame{joint.Object().Position(),
                   joint.Object().Rotation() * LookRotation(joint.axis) * AngleAxis(-90, UP)};
  auto constraint = std::make_unique<btConeTwistConstraint>(
      *trunk->solverBody, *limb->solverBody,
      ToBullet(trunk->CentreOf(joint.connectedBody->proxy->ObjectPose()).ToLocal(frame)),
      ToBullet(limb->CentreOf(joint.body->proxy->ObjectPose()).ToLocal(frame)));
  constraint->setLimit(Radians(joint.swing), Radians(joint.swing), Radians(joint.twist));
  world->AddJoint(joint.Identity(), std::move(constraint));
}

void BodyProxy::PrefetchParts() const {
  // What a step reads of the body spans its lines from the flags to the joints.
  __builtin_prefetch(&body.isKinematic);
  __builtin_prefetch(&body.pendingTorque);
  __builtin_prefetch(&body.joints);
  if (!simulated) return;
  __builtin_prefetch(simulated.get());
  const auto* solverBody = reinterpret_cast<const char*>(&*simulated->solverBody);
  for (int line = 0; line < 8; line++) __builtin_prefetch(solverBody + line * 64);
}

bool BodyProxy::IsAsleep() const { return simulated->solverBody->getActivationState() == ISLAND_SLEEPING; }

/// The solver wakes a sleeper that something runs into. All else that could move it is looked for here.
bool BodyProxy::MaySleep() const {
  if (!IsAtRest() || world->AreSleepersDisturbed()) return false;
  if (body.joints.empty()) return world->TouchesFixture(*simulated->solverBody);
  return MayJoinedBodiesSleep();
}

bool BodyProxy::IsAtRest() const {
  if (!simulated || !body.usesGravity || simulated->compound || body.pendingForce != ZERO ||
      body.pendingTorque != ZERO || simulated->agreedVersion != object.PoseVersion()) {
    return false;
  }
  if (!body.joints.empty()) return simulated->settledSeconds >= STILL_SECONDS_TO_SLEEP;
  return simulated->stillSeconds >= STILL_SECONDS_TO_SLEEP && body.velocity == ZERO &&
         body.angularVelocity == ZERO;
}

/// Bodies that are joined sleep together or not at all: the solver would wake a sleeper whose joint pulls
/// on one that is awake, and then neither would stay still for long enough. So a body of a fallen ragdoll
/// sleeps once every body that it is joined to, near or far, is at rest, and one of them lies on a fixture.
/// A ragdoll that comes to rest on the ground then costs the solver nothing for the rest of its time there.
bool BodyProxy::MayJoinedBodiesSleep() const {
  // A ragdoll has seven bodies; a larger group is simply left to the solver.
  constexpr std::size_t MOST_JOINED = 16;
  std::array<const BodyProxy*, MOST_JOINED> group{this};
  std::size_t count = 1;
  bool isSupported = false;
  for (std::size_t next = 0; next < count; next++) {
    const BodyProxy& member = *group[next];
    if (!member.IsAtRest()) return false;
    isSupported |= world->TouchesFixture(*member.simulated->solverBody);
    for (const Ref<Joint>& joint : member.body.joints) {
      if (!joint) continue;
      for (const Ref<RigidBody>& end : {joint->body, joint->connectedBody}) {
        const BodyProxy* other = end ? end->proxy.get() : nullptr;
        if (!other) return false;
        if (std::find(group.begin(), group.begin() + count, other) != group.begin() + count) continue;
        if (count == MOST_JOINED) return false;
        group[count++] = other;
      }
    }
  }
  return isSupported;
}

void BodyProxy::WriteToSolver(float seconds) {
  const bool sleeps = MaySleep();
  simulated->solverBody->forceActivationState(sleeps ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  if (sleeps) {
    // A joined body falls asleep with the trace of its trembling, which it would wake with.
    if (!body.joints.empty()) body.velocity = body.angularVelocity = ZERO;
    return;
  }
  FollowObject();
  if (simulated->compound) FollowColliders();
  if (body.isKinematic) return;
  Accelerate(seconds);
  if (body.joints.empty()) AdvanceToFirstHit(seconds);
}

void BodyProxy::FollowObject() {
  if (simulated->agreedVersion == object.PoseVersion()) return;
  simulated->agreedVersion = object.PoseVersion();
  simulated->stillSeconds = 0;
  simulated->agreedCentre = simulated->CentreOf(ObjectPose());
  btTransform transform = ToBullet(simulated->agreedCentre);
  simulated->solverBody->setCenterOfMassTransform(transform);
  // The solver takes a kinematic body's speed from where it was before, and a teleport must have none.
  transform.getOrigin() -= ToBullet(Moved());
  simulated->solverBody->setInterpolationWorldTransform(transform);
}

void BodyProxy::FollowColliders() {
  for (int i = 0; const ColliderProxy* solid : simulated->solids) {
    const Pose local = simulated->agreedCentre.ToLocal(solid->Placed().WorldPose());
    if (!local.IsNear(FromBullet(simulated->compound->getChildTransform(i)), SHAPE_TOLERANCE)) {
      simulated->compound->updateChildTransform(i, ToBullet(local));
    }
    i++;
  }
}

void BodyProxy::Accelerate(float seconds) {
  btRigidBody& solverBody = *simulated->solverBody;
  const Vec3 acceleration =
      std::exchange(body.pendingForce, ZERO) / body.mass + (body.usesGravity ? Physics::GRAVITY : ZERO);
  const Vec3 spinUp =
      FromBullet(solverBody.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.pendingTorque, ZERO)));
  const Vec3 velocity = Dragged(body.velocity + acceleration * seconds, body.drag, seconds);
  const Vec3 spin = Dragged(body.angularVelocity + spinUp * seconds, body.angularDrag, seconds);
  solverBody.setLinearVelocity(ToBullet(ClampLength(velocity * FreeAxes(body.locks.position), MAX_SPEED)));
  solverBody.setAngularVelocity(
      ToBullet(ClampLength(spin * FreeAxes(body.locks.rotation), body.maxAngularVelocity)));
}

/// Puts a fast body against the first solid in its way, where the solver then finds an ordinary contact.
void BodyProxy::AdvanceToFirstHit(float seconds) {
  const Vec3 start = -Moved();
  const Vec3 path = FromBullet(simulated->solverBody->getLinearVelocity()) * seconds - start;
  if (SqrLength(path) <= simulated->thinnest * simulated->thinnest) return;
  std::optional<float> first;
  for (const ColliderProxy* solid : simulated->solids) {
    const Shape& shape = solid->Placed();
    if (SqrLength(path) <= shape.InnerRadius() * shape.InnerRadius()) continue;
    const Extent swept = shape.WorldExtent().Swept(start, start + path);
    world->Colliders().ForEachNear(swept, world->LayersMeeting(solid->Layer()),
                                   [&](const ColliderProxy& other) {
                                     if (other.IsTrigger() || !solid->Meets(other)) return;
                                     const auto touch = shape.FirstTouch(other.Placed(), start, path);
                                     const bool isLeftBehind = touch == 0.0f && start != ZERO;
                                     if (touch && !isLeftBehind && (!first || touch < first)) first = touch;
                                   });
  }
  if (first) simulated->solverBody->translate(ToBullet(start + path * *first));
}

void BodyProxy::ReadFromSolver(float seconds) {
  if (body.isKinematic) return;
  // A sleeper whose object a body above it has just carried off is not left where it lay.
  const bool isLeftLying = IsAsleep() && simulated->agreedVersion == object.PoseVersion();
  if (isLeftLying != isDormant) {
    isDormant = isLeftLying;
    for (ColliderProxy* collider : colliders) collider->NoteCarried(Moved());
  }
  if (IsAsleep()) return;
  const btRigidBody& solverBody = *simulated->solverBody;
  const bool wasWoken = solverBody.getActivationState() != DISABLE_DEACTIVATION;
  if (wasWoken) simulated->stillSeconds = simulated->settledSeconds = 0;
  const Pose centre = FromBullet(solverBody.getWorldTransform());
  body.velocity = FromBullet(solverBody.getLinearVelocity());
  body.angularVelocity = FromBullet(solverBody.getAngularVelocity());
  if (!body.joints.empty()) NoteSettling(seconds);
  if (!IsFinite(centre.position + body.velocity + body.angularVelocity)) {
    body.Stop();
    simulated->agreedVersion.reset();
    return;
  }

  const bool wasCarriedOff = simulated->agreedVersion != object.PoseVersion();
  if (!wasCarriedOff && centre.IsNear(simulated->agreedCentre, REST_TOLERANCE)) return LieStill(seconds);
  simulated->stillSeconds = 0;
  if (wasCarriedOff || body.locks.rotation != Axes::XYZ) object.SetRotation(centre.rotation);
  object.SetPosition(centre.position - centre.rotation * simulated->centre);
  simulated->agreedCentre = centre;
  simulated->agreedVersion = object.PoseVersion();
}

void BodyProxy::NoteSettling(float seconds) {
  const bool isSettled = SqrLength(body.velocity) < SETTLED_SPEED * SETTLED_SPEED &&
                         SqrLength(body.angularVelocity) < SETTLED_SPIN * SETTLED_SPIN;
  simulated->settledSeconds = isSettled ? simulated->settledSeconds + seconds : 0;
}

/// What lies on the ground keeps a trace of speed from the solver, which would never let it sleep.
void BodyProxy::LieStill(float seconds) {
  if (!body.usesGravity) return;
  simulated->stillSeconds += seconds;
  if (simulated->stillSeconds >= STILL_SECONDS_TO_SLEEP) body.velocity = body.angularVelocity = ZERO;
}

}  // namespace engine
