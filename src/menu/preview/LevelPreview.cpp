/*
 * Gives a level's island its locked or normal look. `SetLock` swaps materials through the
 * `MaterialSwitcher` components and toggles two lists of objects, and can be undone.
 * `ActivateObjects` works on single towers and overwrites their materials for good.
 */
#include "menu/preview/LevelPreview.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(MaterialSwitcher)
STEELHOLD_REGISTER(TowerPreviewVisual)
STEELHOLD_REGISTER(LevelPreview)

void MaterialSwitcher::WhenLoaded() {
  if (!renderer) renderer = GetComponent<Renderer>();
}

void MaterialSwitcher::Validate(Validator& validator) const {
  validator.Require(renderer && defaultSwitchMaterial, "it needs a renderer and a defaultSwitchMaterial");
}

void MaterialSwitcher::Initialize() {
  // Must run while the renderer still wears its own materials, or the second set would be kept as
  // the original.
  originalMaterials = renderer->Materials();
  // The indices give only an order, not slot numbers. With indices 2 and 5 and three slots, the
  // materials go to slots 0 and 1, and the default fills slot 2. Surplus entries are cut off by
  // `resize`.
  std::ranges::stable_sort(switchMaterialsInfo, {}, &MaterialSwitchInfo::index);
  switchMaterials.clear();
  for (const MaterialSwitchInfo& info : switchMaterialsInfo) switchMaterials.push_back(info.material);
  switchMaterials.resize(originalMaterials.size(), defaultSwitchMaterial);
}

void MaterialSwitcher::Switch(bool isSwitched) {
  // An empty list means that nothing has been captured yet.
  if (originalMaterials.empty()) Initialize();
  renderer->SetMaterials(isSwitched ? switchMaterials : originalMaterials);
}

void TowerPreviewVisual::FindRenderers() { renderers = GetComponentsInChildren<Renderer>(Search::All); }

void TowerPreviewVisual::SetLockedMaterial(Material& material) {
  for (const Ref<Renderer>& renderer : renderers) {
    // The former materials are not kept, so this component has no way back.
    for (int slot = 0; slot < renderer->MaterialCount(); slot++) renderer->SetMaterial(material, slot);
  }
}

void LevelPreview::WhenLoaded() {
  if (materialSwitchers.empty()) materialSwitchers = GetComponentsInChildren<MaterialSwitcher>(Search::All);
}

void LevelPreview::Validate(Validator& validator) const {
  validator.Require(lockedMaterial, "it needs a lockedMaterial");
}

void LevelPreview::ActivateObjects() {
  for (const auto& [tower, visual] : towersToOpenByLevel) {
    int location = 0;
    if (!TowersInfoManager::IsTowerUnitOpened(tower, location)) visual->SetLockedMaterial(*lockedMaterial);
  }
}

void LevelPreview::SetLock(bool isLock) {
  isLocked = isLock;
  for (const Ref<MaterialSwitcher>& switcher : materialSwitchers) switcher->Switch(isLock);
  GameObjectExtensions::SetActive(disableOnLockObjects, !isLock);
  GameObjectExtensions::SetActive(enableOnLockObjects, isLock);
}

}  // namespace game
