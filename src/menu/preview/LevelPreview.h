#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

struct MaterialSwitchInfo {
  int index = 0;
  Ref<Material> material;

  STEELHOLD_RECORD(MaterialSwitchInfo, index, material)
};

/// Swaps the materials of a renderer for a second set, and back. Unless named, it is the one on its object.
class MaterialSwitcher : public Component {
 public:
  /// Takes the renderer's present materials as the ones to go back to. The first `Switch` calls it.
  void Initialize();
  void Switch(bool isSwitched);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<Renderer> renderer;
  /// For the slots that are left when `switchMaterialsInfo` has been dealt out in the order of its indices.
  Ref<Material> defaultSwitchMaterial;
  std::vector<MaterialSwitchInfo> switchMaterialsInfo;

  std::vector<Ref<Material>> originalMaterials;
  std::vector<Ref<Material>> switchMaterials;

  STEELHOLD_FIELDS(MaterialSwitcher, Component, renderer, defaultSwitchMaterial, switchMaterialsInfo)
};

/// A tower on a level's preview.
class TowerPreviewVisual : public Component {
 public:
  void FindRenderers();
  void SetLockedMaterial(Material& material);

 protected:
  void WhenLoaded() override { FindRenderers(); }

 private:
  std::vector<Ref<Renderer>> renderers;

  STEELHOLD_FIELDS(TowerPreviewVisual, Component, renderers)
};

/// The island that stands for a level in the menu. A level that is still ahead is drained of colour and
/// life, and so is each tower that the player has yet to win.
class LevelPreview : public Component {
 public:
  void SetLock(bool isLock);
  bool IsLocked() const { return isLocked; }
  /// Gives the towers that are not opened their locked look.
  void ActivateObjects();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenStarted() override { ActivateObjects(); }

 private:
  Ref<Material> lockedMaterial;
  OrderedMap<TowerUnitType, Ref<TowerPreviewVisual>> towersToOpenByLevel;
  /// All below it, unless listed.
  std::vector<Ref<MaterialSwitcher>> materialSwitchers;
  std::vector<Ref<SceneObject>> disableOnLockObjects;
  std::vector<Ref<SceneObject>> enableOnLockObjects;

  bool isLocked = false;

  STEELHOLD_FIELDS(LevelPreview, Component, lockedMaterial, towersToOpenByLevel, materialSwitchers,
                   disableOnLockObjects, enableOnLockObjects)
};

}  // namespace game
