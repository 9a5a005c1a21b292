/*
 * Runs the towers tab: it opens the window, moves the selection, and turns the window's events
 * into changes in the storages. TrySelectUnit keeps the preview model, the window and the camera
 * on the same tower, so the window has to be shown before it is called. An upgrade is checked,
 * paid for and stored before it is drawn. Skills are chosen in a second window, whose callbacks
 * write to the storage and whose closing refreshes the slots.
 */
#include "menu/towers/TowersMenuController.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "combat/skills/BaseSkillSettings.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/text/StringExtensions.h"
#include "menu/preview/LevelPreviewScrollModeService.h"
#include "menu/towers/ChooseSkillWindow.h"
#include "menu/towers/TowerVisualPreviewController.h"
#include "menu/towers/TowersMenuWindow.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

constexpr std::string_view TOWER_UPGRADE = "tower_upgrade";

/// A skill that is owned n times fits n slots, and the one that sits in this slot can always be taken off.
std::vector<SkillUiInfo> SkillsFor(TowerUnitType tower, int slotIndex) {
  const std::string equipped = TowerSkillsStorage::GetEquippedAbilityForTower(tower, slotIndex);
  std::vector<SkillUiInfo> skills;
  for (const auto& [key, settings] : TowersSkills::GetAvailableAbilitiesForTowers(tower)) {
    const auto owned = TowerSkillsStorage::GetTowerAbilityInfo(key);
    // Three owned copies of which one is equipped leave 2 spare; a skill without a record has 0.
    const int spare = owned ? owned->count - static_cast<int>(owned->equippedTower.size()) : 0;
    const bool isSelected = key == equipped;
    // With a single copy in this very slot the spare count is 0, yet the skill stays open so that
    // it can be taken off. If that copy sits in another slot, the skill is locked here.
    skills.push_back({key, settings, spare, isSelected, spare <= 0 && !isSelected});
  }
  return skills;
}

}  // namespace

STEELHOLD_REGISTER(TowersMenuController)

void TowersMenuController::Validate(Validator& validator) const {
  MenuPartController::Validate(validator);
  validator.Require(stoneVisual && towerVisualPreviewController, "it needs the pedestal and its preview");
}

void TowersMenuController::WhenCreated() {
  MenuPartController::WhenCreated();
  // Once the tab is entered a camera has been chosen, and switching them all off would lose that
  // choice.
  if (!isEntered) {
    for (const auto& [tower, camera] : cameraByTowerType) camera->Object().SetActive(false);
  }
  LevelPreviewScrollModeService::OnScrollModeStart.Subscribe(this, [this] { stoneVisual->SetActive(false); });
  LevelPreviewScrollModeService::OnScrollModeEnd.Subscribe(this, [this] { stoneVisual->SetActive(true); });
}

void TowersMenuController::Initialize() {
  upgradedUnitsByLocationNumber = TowersInfoManager::AllAvailableTowersNonCached();
}

void TowersMenuController::Enter() {
  MenuPartController::Enter();
  const std::vector<TowerUnitType>& towers = upgradedUnitsByLocationNumber;
  // Without towers no window is opened and nothing is selected.
  if (towers.empty()) return;

  auto info = std::make_shared<TowersMenuWindowInfo>();
  info->units = towers;
  towersMenuWindow = dynamic_cast<game::TowersMenuWindow*>(
      WindowManager::Instance().ShowWindow(WindowType::TowersMenu, info));
  const bool hasMachineGun = std::ranges::find(towers, TowerUnitType::MachineGun) != towers.end();
  TrySelectUnit(hasMachineGun ? TowerUnitType::MachineGun : towers.front());

  towersMenuWindow->OnCardClicked.Subscribe(this, &TowersMenuController::TrySelectUnit);
  towersMenuWindow->OnUpgradeClicked.Subscribe(this, [this](TowerUnitType type) {
    TryUpgrade(type);
    OnUpgradeClicked.Raise();
  });
  towersMenuWindow->OnAbilityButtonClicked.Subscribe(this, &TowersMenuController::ChooseSkill);
  towersMenuWindow->OnStarButtonChanged.Subscribe(towerVisualPreviewController.Get(),
                                                  &TowerVisualPreviewController::ChangeCurrentVisualUpgrade);
}

void TowersMenuController::Exit() {
  MenuPartController::Exit();
  towersMenuWindow = nullptr;
  WindowManager::Instance().Hide(WindowType::TowersMenu);
  // Without this reset the next Enter could take its first tower for already selected, and would
  // leave the new window without a selected card.
  currentSelectedUnitType = TowerUnitType::None;
}

void TowersMenuController::TrySelectUnit(TowerUnitType type) {
  // A second press on the selected card must not rebuild the model or send the star choice back to
  // one.
  if (type == currentSelectedUnitType) return;
  towerVisualPreviewController->RecreateVisual(CommonObjectsData::GetUpgradedUnitData(type).towerPreviewData);
  // This also returns the window to its one-star button without raising OnStarButtonChanged; the
  // model created above starts in its default skin.
  towersMenuWindow->ChangeSelectedCard(type);
  currentSelectedUnitType = type;
  // A tower without a camera of its own gets the main one.
  ChangeCamera(cameraByTowerType.ValueOr(type, mainVirtualCamera));
}

void TowersMenuController::TryUpgrade(TowerUnitType type) {
  TowerCardSavedInfo record;
  const UpgradedMultiplier* step = game::TowersMenuWindow::GetNextCardUpgradeInfo(type, record);
  // The payment is checked against the stored values at the time of the press, whatever the button
  // showed. A missing step means that there is no further level to buy.
  if (!step || !game::TowersMenuWindow::CanPay(*step, record)) return;

  // At level 4 the step holds the price of level 5: its currency and cards are taken away, and
  // then 5 is stored.
  const int level = record.levelNumber;
  CurrencyManager::RemoveCurrency(step->price, AddingType::PrefsAndUi, TOWER_UPGRADE);
  TowerCardsStorage::AddCardsCount(type, -step->cardsCount, TOWER_UPGRADE);
  ZorbelController::TrackEvent(TOWER_UPGRADE, level, level + 1, StringExtensions::ToSnakeCase(type));
  TowerCardsStorage::ChangeUpgradeLevel(type, level + 1);
  // Has to follow the changes above, because the window reads the level and the cards from the
  // storage again.
  towersMenuWindow->Upgrade();
  towerVisualPreviewController->PlayUpgradeEffect();
}

void TowersMenuController::ChooseSkill(int slotIndex) {
  // The callbacks capture this copy, so they keep to the tower that the window was opened for.
  const TowerUnitType tower = currentSelectedUnitType;
  auto info = std::make_shared<ChooseAbilityWindowInfo>();
  info->skillsInfos = SkillsFor(tower, slotIndex);
  // On a switch of skills the window reports the old key first, so the slot is emptied before
  // EquipAbility fills it.
  info->onAbilitySelected = {this, [tower, slotIndex](const std::string& key) {
                               const int level =
                                   TowerCardsStorage::GetTowerCardInfo(tower, false)->levelNumber;
                               ZorbelController::TrackEvent("choose_ability", level, slotIndex,
                                                            StringExtensions::ToSnakeCase(tower), key);
                               TowerSkillsStorage::EquipAbility(key, tower, slotIndex);
                             }};
  info->onAbilityUnSelected = {this, [tower, slotIndex](const std::string& key) {
                                 TowerSkillsStorage::UnEquipAbility(key, tower, slotIndex);
                               }};
  // The slots are redrawn once, when the skill window closes, and not after each press. The lambda
  // holds the menu window itself because Exit clears the field.
  info->onHided.Subscribe(towersMenuWindow,
                          [window = towersMenuWindow, tower] { window->UpdateAbilityButtonView(tower); });
  WindowManager::Instance().ShowWindow(WindowType::ChooseAbility, info);
}

}  // namespace game
