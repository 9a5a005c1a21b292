/*
 * Applies the skin of the highest level reached and remembers that entry's level, so that repeated
 * calls do no work. Skins in a list are applied in order, so a later one wins where they overlap.
 */
#include "combat/components/UpgradedSkinComponent.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/Extensions.h"
#include "shell/data/Checks.h"

namespace game {

STEELHOLD_REGISTER(UpgradedSkinComponent)

void SkinInfo::ApplySkin() const {
  if (isChangeVisual && renderer) {
    // A missing mesh or an empty material list keeps what the renderer has.
    if (skinMesh) renderer->SetMesh(skinMesh.Get());
    if (!materials.empty()) renderer->SetMaterials(materials);
  }
  GameObjectExtensions::SetActive(objectToActive, true);
  GameObjectExtensions::SetActive(objectToDisable, false);
  if (!shouldChangeTransformPosition) return;
  for (const auto& move : changePositionsInfo)
    move.changePositionTransform->SetLocalPosition(move.newPosition);
}

void SkinsList::Apply() const {
  for (const SkinInfo& skin : skins) skin.ApplySkin();
}

DataNode SkinsList::ExpandData(const DataNode& data) { return ExpandSoleField(data, "skins"); }

void UpgradedSkinComponent::Validate(Validator& validator) const {
  // `FindReachedLevel` stops at the first level that is too high: with 5 listed before 1, level 3
  // would find nothing.
  validator.Require(std::ranges::is_sorted(skinsByUpgradeInfo.Keys()), "skins must be in ascending order");
}

void UpgradedSkinComponent::UpgradeApplied(int upgradeLevel, bool isWithEffect) {
  const auto* reached = FindReachedLevel(skinsByUpgradeInfo, upgradeLevel);
  // With skins at 1 and 5, level 3 applies skin 1, and level 4 then returns here without replaying
  // the effect.
  if (!reached || reached->first == currentUpgradeLevelForSkin) return;
  reached->second.Apply();
  currentUpgradeLevelForSkin = reached->first;
  if (isWithEffect) PlayUpgradeEffect();
}

void UpgradedSkinComponent::SetDefaultSkin() {
  defaultSkin.Apply();
  currentUpgradeLevelForSkin = 0;
}

}  // namespace game
