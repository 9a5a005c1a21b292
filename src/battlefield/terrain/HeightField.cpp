/*
 * Keeps a list of the climbers on a piece of raised ground and tells each its ground height at
 * every physics step. Creation shapes the colliders and sets the release distance, then listens to
 * the trigger, whose events fill and empty the list. The physics step casts a ray down from each
 * listed climber and passes the hit to Climb. Leaving, by an exit or by distance, resets the
 * height to 0.
 */
#include "battlefield/terrain/HeightField.h"

#include "combat/interfaces/IClimbable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

/// Metres from the middle of the largest climber to its nose.
constexpr float CLIMBER_RADIUS = 3;

}  // namespace

STEELHOLD_REGISTER(HeightFieldTrigger)
STEELHOLD_REGISTER(HeightField)

void HeightFieldTrigger::WhenTriggerEntered(Collider& other) {
  if (auto* climbable = other.GetComponent<IClimbable>()) OnClimbableEnter.Raise(*climbable);
}

void HeightFieldTrigger::WhenTriggerLeft(Collider& other) {
  if (auto* climbable = other.GetComponent<IClimbable>()) OnClimbableExit.Raise(*climbable);
}

void HeightField::Validate(Validator& validator) const {
  validator.Require(GetComponent<MeshRenderer>() && GetComponent<MeshCollider>(),
                    "a height field needs a model and a mesh collider");
  validator.Require(heightFieldTrigger && heightFieldTrigger->GetComponent<MeshCollider>(),
                    "a height field needs a trigger with a mesh collider");
}

void HeightField::WhenCreated() {
  GenerateTriggers();
  heightFieldTrigger->OnClimbableEnter.Subscribe(this, &HeightField::Admit);
  heightFieldTrigger->OnClimbableExit.Subscribe(this, &HeightField::Release);
}

// Each surface vertex enters the trigger's shape twice, as it is and raised by triggerHeadroom,
// which gives the flat model some thickness. The points go through world space because the trigger
// may have another transform. A farthest vertex 10 m away makes reach 13.
void HeightField::GenerateTriggers() {
  const Mesh& mesh = *GetComponent<MeshRenderer>()->GetMesh();
  const std::vector<Vec3> surface = mesh.Positions();
  GetComponent<MeshCollider>()->SetMesh(surface, {mesh.Data().indices.begin(), mesh.Data().indices.end()});

  std::vector<Vec3> volume;
  for (const Vec3& point : surface) {
    const Vec3 inWorld = Object().ToWorldPoint(point);
    reach = std::max(reach, Distance(inWorld, Object().Position()) + CLIMBER_RADIUS);
    for (const float rise : {0.0f, triggerHeadroom})
      volume.push_back(heightFieldTrigger->Object().ToLocalPoint(inWorld + UP * rise));
  }
  heightFieldTrigger->GetComponent<MeshCollider>()->SetMesh(std::move(volume));
}

void HeightField::Admit(IClimbable& climbable) {
  if (std::ranges::find(climbables, Ref(climbable)) == climbables.end()) climbables.emplace_back(climbable);
}

void HeightField::Release(IClimbable& climbable) {
  // One that left by a teleport would keep its height.
  if (std::erase(climbables, Ref(climbable)) > 0) climbable.Climb(0);
}

// Dead references go first, since the loop dereferences each entry. It counts down because Release
// erases the current one: what then shifts has already been handled.
void HeightField::EachPhysicsStep() {
  std::erase_if(climbables, [](const auto& climbable) { return !climbable; });
  for (std::size_t i = climbables.size(); i-- > 0;) {
    IClimbable& climbable = *climbables[i];
    // One that dies here or boards a vehicle turns up elsewhere without an exit.
    if (Distance(climbable.Position(), Object().Position()) > reach) {
      Release(climbable);
      continue;
    }
    // With the defaults, the ray runs from 4 above the climber to 96 below it.
    const Vec3 origin = climbable.Position() + runtimeRaycastOriginOffset;
    const auto ground = Physics::Raycast(origin, -UP, runtimeRaycastDistance, raycastMask);
    climbable.Climb(ground ? ground->point.y : 0);
  }
}

}  // namespace game
