/*
 * Works out which towers deserve a badge in the Towers tab, and which cards and buttons carry it.
 * The base class goes through the towers, drops those that are not open and asks the kind's
 * IsAvailable about the rest. The kinds differ in that test, in the extra buttons they mark and in
 * the events they listen to. Whether there is anything to show is answered without the window, but
 * the elements to mark can only be taken from it.
 */
#include "meta/badges/TowerNotificationStates.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "foundation/core/Extensions.h"
#include "menu/shop/ShopMenuController.h"
#include "menu/towers/TowerButtons.h"
#include "menu/towers/TowerUiCard.h"
#include "menu/towers/TowersMenuController.h"
#include "menu/towers/TowersMenuWindow.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

/// Whether the tower has that slot at its level, and nothing in it.
bool HasEmptySlot(TowerUnitType tower, int slot) {
  const TowerUpgrades* upgrades = TowersInfoManager::FindTowerUpgrades(tower);
  if (!upgrades) return false;
  const int level = TowerCardsStorage::GetTowerCardInfo(tower, /*isNeedSave=*/false)->levelNumber;
  // Slot 0 has no level condition, while the other one counts only from its level on. With
  // levelNumberForSecondAbility at 5, a tower at level 4 has no empty second slot, although
  // nothing is equipped there.
  return (slot == 0 || level >= upgrades->levelNumberForSecondAbility) &&
         TowerSkillsStorage::GetEquippedAbilityForTower(tower, slot).empty();
}

bool HasSpareSkill(TowerUnitType tower) {
  return std::ranges::any_of(TowersSkills::GetAvailableAbilitiesForTowers(tower).Keys(),
                             [](const std::string& key) {
                               // A skill is spare while fewer towers wear it than there are
                               // copies: a count of 3 with two entries in equippedTower leaves
                               // one. A skill without a record is not owned and does not count.
                               const auto owned = TowerSkillsStorage::GetTowerAbilityInfo(key);
                               return owned && std::ssize(owned->equippedTower) < owned->count;
                             });
}

}  // namespace

bool TowerNotificationState::IsDue(TowerUnitType tower) const {
  // The call needs this variable, but its value is not used here.
  int location = 0;
  return TowersInfoManager::IsTowerUnitOpened(tower, location) && IsAvailable(tower);
}

bool TowerNotificationState::IsAnyAvailable() const {
  return std::ranges::any_of(TowersInfoManager::AllAvailableTowersNonCached(),
                             [this](TowerUnitType tower) { return IsDue(tower); });
}

NotificationState::Elements TowerNotificationState::FindElements() {
  const auto& tab = Tab<TowersMenuController>();
  TowersMenuWindow* window = tab.TowersMenuWindow();
  if (!window) return {};

  // The window does not exist for certain when the state is constructed, so its event is watched
  // here, where it has been found.
  Watch(window->OnCardClicked);
  Elements elements;
  for (const Ref<TowerUiCard>& card : window->TowerUiCards()) {
    const TowerUnitType tower = card->TowerUnitType();
    if (!IsDue(tower)) continue;
    elements.emplace_back(card->Object());
    // The window's buttons apply to the selected tower, so other due towers get a mark on their
    // card alone.
    if (tower == tab.SelectedTower()) Extensions::AddRange(elements, FindButtons(*window, tower));
  }
  return elements;
}

// ---- New towers

TowerOpenNotificationState::TowerOpenNotificationState(const NotificationInfo& info,
                                                       const SharedNotificationInfo& sharedInfo)
    : TowerNotificationState(info, sharedInfo) {
  // The window may not exist yet, so each change of tab tries again to reach it.
  sharedInfo.mainMenuManager->OnMenuPartChanged.Subscribe(this, &TowerOpenNotificationState::ListenToCards);
}

bool TowerOpenNotificationState::IsAvailable(TowerUnitType tower) const {
  return std::ranges::count(SaveManager::WatchedTowers(), tower) == 0;
}

void TowerOpenNotificationState::ListenToCards() {
  TowersMenuWindow* window = Tab<TowersMenuController>().TowersMenuWindow();
  if (!window) return;
  window->OnCardClicked.Subscribe(this, [this](TowerUnitType tower) {
    // Keeps a tower from entering the stored list twice, however often its card is tapped.
    if (!IsAvailable(tower)) return;
    std::vector<TowerUnitType> watched = SaveManager::WatchedTowers();
    watched.push_back(tower);
    SaveManager::SetWatchedTowers(watched);
  });
}

// ---- Skills

TowerAbilityNotificationState::TowerAbilityNotificationState(const NotificationInfo& info,
                                                             const SharedNotificationInfo& sharedInfo)
    : TowerNotificationState(info, sharedInfo) {
  // Equipping fills a slot and uses up a copy, and unequipping gives both back, so either can
  // change the answer.
  Watch(TowerSkillsStorage::OnAbilityEquipped);
  Watch(TowerSkillsStorage::OnAbilityUnequipped);
  // A package may bring a skill, and an upgrade the second slot.
  Watch(Tab<ShopMenuController>().OnPackageOpened);
  Watch(Tab<TowersMenuController>().OnUpgradeClicked);
}

bool TowerAbilityNotificationState::IsAvailable(TowerUnitType tower) const {
  return (HasEmptySlot(tower, 0) || HasEmptySlot(tower, 1)) && HasSpareSkill(tower);
}

NotificationState::Elements TowerAbilityNotificationState::FindButtons(const TowersMenuWindow& window,
                                                                       TowerUnitType tower) const {
  Elements buttons;
  // One empty slot is enough for IsAvailable, so each is tested again here. With the first filled
  // and the second empty, only the second button is marked.
  if (HasEmptySlot(tower, 0)) buttons.emplace_back(window.FirstAbilityButton().Object());
  if (HasEmptySlot(tower, 1)) buttons.emplace_back(window.SecondAbilityButton().Object());
  return buttons;
}

// ---- Upgrades

TowerUpgradeNotificationState::TowerUpgradeNotificationState(const NotificationInfo& info,
                                                             const SharedNotificationInfo& sharedInfo)
    : TowerNotificationState(info, sharedInfo) {
  Watch(CurrencyManager::OnCurrencyPrefsValueChanged);
  Watch(TowerCardsStorage::OnTowerCardsAdded);
}

bool TowerUpgradeNotificationState::IsAvailable(TowerUnitType tower) const {
  // The lookup has to come first, because CanPay reads the record that it was given. A null step
  // means that there is no upgrade to offer.
  TowerCardSavedInfo record;
  const UpgradedMultiplier* step = TowersMenuWindow::GetNextCardUpgradeInfo(tower, record);
  return step && TowersMenuWindow::CanPay(*step, record);
}

NotificationState::Elements TowerUpgradeNotificationState::FindButtons(const TowersMenuWindow& window,
                                                                       TowerUnitType) const {
  // Affordability needs no second test, since FindElements asks for buttons only after IsDue has
  // accepted the tower.
  return {window.UpgradeButton().Object()};
}

}  // namespace game
