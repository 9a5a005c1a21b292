/*
 * Cracks the floes of a lake under steps and shots until they break. A floe turns trigger contacts
 * and bullet hits into `OnEnter` with a weight. The lake adds that weight to the floe's stage,
 * then shows the next texture or opens the water. The floe counts colliders for each unit, so that
 * a unit standing on it weighs once.
 */
#include "battlefield/terrain/FrozenLake.h"

#include "combat/components/LakeUnitComponent.h"
#include "combat/units/BaseUnit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

const PropertyId CRACKS(FrozenLake::TEXTURE_NAME);
constexpr int STEP_WEIGHT = 1;

}  // namespace

STEELHOLD_REGISTER(FrozenLakePart)
STEELHOLD_REGISTER(FrozenLake)

void FrozenLakePart::Validate(Validator& validator) const {
  validator.Require(renderer, "a floe needs the renderer of its ice");
}

void FrozenLakePart::BulletCollided(BaseUnit* /*owner*/, float /*damage*/, bool /*isCritical*/) {
  // A shot has no unit to name, so the lake takes this weight as it stands. The damage plays no
  // part.
  OnEnter.Raise(*this, nullptr, BULLET_WEIGHT);
}

Vec3 FrozenLakePart::GetParticleSpawnPosition() const {
  return rewriteParticleSpawnPoint ? rewriteParticleSpawnPoint->Position() : renderer->WorldBounds().Centre();
}

void FrozenLakePart::WhenTriggerEntered(Collider& other) {
  auto* unit = other.GetComponent<BaseUnit>();
  if (!unit) return;
  // Asked before the increment, which creates a missing entry. A unit with two colliders raises
  // the event at the first and only counts up to 2 at the second.
  const bool isNew = !unitsInside.Contains(unit);
  unitsInside[unit]++;
  if (!isNew) return;
  // One who dies here leaves without an exit, and would weigh nothing in its next life.
  unit->OnKill.Subscribe(this, [this, unit] { unitsInside.Remove(unit); });
  OnEnter.Raise(*this, unit, STEP_WEIGHT);
}

void FrozenLakePart::WhenTriggerLeft(Collider& other) {
  int* count = unitsInside.Find(other.GetComponent<BaseUnit>());
  if (!count) return;
  // The entry stays even at 0, so a unit that returns before the sweep is not new.
  --*count;
  // Each departure restarts the wait. With departures at 0 and 0.6 seconds, the sweep comes at
  // 1.6.
  checkObjectsToRemoveTween.Kill();
  checkObjectsToRemoveTween = After(DELAY_TO_EXIT, this, &FrozenLakePart::ForgetDeparted).OnRealTime();
}

void FrozenLakePart::ForgetDeparted() {
  // Units that are back on the floe by now have a count above 0 and stay.
  std::erase_if(unitsInside.Entries(), [](const auto& entry) { return entry.second <= 0; });
}

void FrozenLake::WhenCreated() {
  for (const auto& [part, info] : frozenLakeInfos) {
    for (const auto& trigger : info.activateTriggers) trigger->SetEnabled(false);
    part->OnEnter.Subscribe(this, &FrozenLake::Part_OnEnter);
    // Must precede `IsBroken` and `ShowStage`, which both read the floe's textures.
    part->SetTextures(defaultCrackTextures);
    if (!IsBroken(*part)) ShowStage(*part);
  }
}

bool FrozenLake::IsBroken(FrozenLakePart& part) const {
  // With 3 textures, stages 0 to 2 are shown and 3 means broken.
  return frozenLakeInfos.At(part).currentBrokenIndex >= std::ssize(part.Textures());
}

void FrozenLake::ShowStage(FrozenLakePart& part) const {
  const int stage = frozenLakeInfos.At(part).currentBrokenIndex;
  part.Renderer().OwnMaterial().SetTexture(CRACKS, part.Textures().at(stage).Get());
}

void FrozenLake::Part_OnEnter(FrozenLakePart& part, BaseUnit* unit, int weight) {
  const auto* traits = unit ? unit->GetUnitComponent<LakeUnitComponent>() : nullptr;
  // A broken floe takes no more weight, so the break below happens once.
  if (IsBroken(part) || (traits && traits->isCanFlyAboveLake)) return;
  FrozenLakeInfo& info = frozenLakeInfos.At(part);
  // A unit's own weight replaces the one passed in. A weight above 1 skips textures: with 3 of
  // them, a shot moves stage 0 to 2, and a plain step then breaks the floe.
  info.currentBrokenIndex += traits ? traits->frozenLakeWeight : weight;
  if (!IsBroken(part)) return ShowStage(part);
  part.Renderer().SetEnabled(false);
  for (const auto& trigger : info.activateTriggers) trigger->SetEnabled(true);
  crackEffectGenerateInfo.CreateAndPlayEffect(part.GetParticleSpawnPosition());
}

}  // namespace game
