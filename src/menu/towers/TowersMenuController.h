#pragma once

#include "menu/main/MenuPartController.h"
#include "shell/data/GameTypes.h"

namespace game {

class TowersMenuWindow;
class TowerVisualPreviewController;

/// The tab in which towers are levelled up and given skills. It keeps only which tower is selected: every
/// change goes to the store at once. An upgrade that cannot be paid, or is past the last level, is refused.
class TowersMenuController : public MenuPartController {
 public:
  /// After every press of the upgrade button, also a refused one.
  Event<> OnUpgradeClicked;

  void Initialize() override;
  /// Always on the machine gun, unless no level brings one: then on the first tower.
  void Enter() override;
  void Exit() override;

  void TrySelectUnit(TowerUnitType type);
  /// `None` unless the part is entered.
  TowerUnitType SelectedTower() const { return currentSelectedUnitType; }
  /// Null unless the part is entered.
  game::TowersMenuWindow* TowersMenuWindow() const { return towersMenuWindow.Get(); }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void TryUpgrade(TowerUnitType type);
  void ChooseSkill(int slotIndex);

  /// The pedestal.
  Ref<SceneObject> stoneVisual;
  Ref<TowerVisualPreviewController> towerVisualPreviewController;
  /// For the towers that the main camera does not frame well.
  OrderedMap<TowerUnitType, Ref<VirtualCamera>> cameraByTowerType;

  std::vector<TowerUnitType> upgradedUnitsByLocationNumber;
  Ref<game::TowersMenuWindow> towersMenuWindow;
  TowerUnitType currentSelectedUnitType = TowerUnitType::None;

  STEELHOLD_FIELDS(TowersMenuController, MenuPartController, stoneVisual, towerVisualPreviewController,
                   cameraByTowerType)
};

}  // namespace game
