/*
 * Lays out the menu's tab bar from a list of part types and reports which tab the player picks.
 * `Show` sets up the buttons and selects the starting tab without raising `OnButtonClicked`. From
 * then on, taps and `SelectMenuButton` both go through `OnTabPressed`, which moves the selection
 * and raises the event. `currentSelectedButton` remembers the selection in between, and
 * `isRankShown` does the same for the rank badge.
 */
#include "menu/main/MainMenuUniversalWindow.h"

#include "engine/ui/Sprite.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/windows/SettingsWindow.h"
#include "menu/main/MainMenuButton.h"
#include "menu/preview/LevelPreviewScrollModeService.h"
#include "meta/rank/RankManager.h"
#include "meta/rank/RankView.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(MainMenuUniversalWindow)

std::string MainMenuUniversalWindow::ButtonInfo::Name() const {
  return nameKey.empty() ? "" : ZorbelController::GetLocalizedString(nameKey);
}

void MainMenuUniversalWindow::Validate(Validator& validator) const {
  validator.Require(lockedSprite && rankView && settingsButton && moveUpSettingsButton,
                    "it needs a locked sprite, the rank view, and the settings button with its animation");
}

void MainMenuUniversalWindow::WhenCreated() {
  settingsButton->OnClick.Subscribe(this, [] { SettingsWindow::Open(true); });
  RankManager::OnRankPointsChanged.Subscribe(rankView.Get(), &RankView::UpdateViewByCurrentRank);
  LevelPreviewScrollModeService::StepAsideWhileScrolling(*this);
}

void MainMenuUniversalWindow::Show(WindowInfoPtr info) {
  // The cast has to come before the move, which leaves `info` empty. Without tab info the window
  // still shows, but its tabs are not set up.
  const auto tabs = std::dynamic_pointer_cast<MainMenuUniversalWindowInfo>(info);
  BaseWindow::Show(std::move(info));
  if (!tabs) return;

  // A surplus on either side is left out: five buttons with four types leave the fifth button
  // untouched.
  for (std::size_t i = 0; i < std::min(buttons.size(), tabs->buttonTypes.size()); i++)
    SetUpTab(*buttons[i], tabs->buttonTypes[i]);
  currentSelectedButton = FindTab(tabs->selectedButtonType);
  if (currentSelectedButton) currentSelectedButton->Select();
  rankView->UpdateViewByCurrentRank();
}

void MainMenuUniversalWindow::SetUpTab(MainMenuButton& button, MenuPartType type) {
  const ButtonInfo* look = buttonInfos.Find(type);
  // A type without an entry in `buttonInfos` gets neither setup nor click handler.
  if (!look) return;
  button.Setup(type, look->Name(), lockedSprite, look->icon);
  button.OnClick.Subscribe(this, [this, &button] { OnTabPressed(button); });

  if (type == MenuPartType::None) button.LockByLevel(MainMenuButton::NEVER);
  if (type == MenuPartType::Towers) {
    const int opensAt = AbTestController::TowerUpgradeAvailableLevel();
    // A negative level locks the tab whatever the progress. With 5, the tab is locked at level 4
    // but not at level 5.
    if (opensAt < 0 || ProgressManager::CurrentLevelNumber() < opensAt) button.LockByLevel(opensAt);
  }
}

void MainMenuUniversalWindow::OnTabPressed(MainMenuButton& button) {
  // This holds for `SelectMenuButton` too, which can't open a locked tab either.
  if (button.IsLocked()) return;
  if (currentSelectedButton) {
    currentSelectedButton->Deselect();
    currentSelectedButton->Unlock();
  }
  currentSelectedButton = button;
  button.Select();
  button.Lock();
  // Raised last, so that listeners find the new tab already selected.
  OnButtonClicked.Raise(button.MenuPartType());
}

MainMenuButton* MainMenuUniversalWindow::FindTab(MenuPartType type) const {
  for (const Ref<MainMenuButton>& button : buttons) {
    if (button->MenuPartType() == type) return button.Get();
  }
  return nullptr;
}

void MainMenuUniversalWindow::SelectMenuButton(MenuPartType type) {
  if (MainMenuButton* button = FindTab(type)) OnTabPressed(*button);
}

void MainMenuUniversalWindow::LockMenuButton(MenuPartType type) {
  if (MainMenuButton* button = FindTab(type)) button->LockByLevel(MainMenuButton::NEVER);
}

SceneObject* MainMenuUniversalWindow::GetMenuPartButtonTransform(MenuPartType type) const {
  const MainMenuButton* button = FindTab(type);
  return button ? &button->Object() : nullptr;
}

void MainMenuUniversalWindow::ShowRank() {
  // Or it would pop in anew at every change of tab.
  if (std::exchange(isRankShown, true)) return;
  rankView->Show();
  moveUpSettingsButton->Hide();
}

void MainMenuUniversalWindow::HideRank() {
  // Clearing the flag lets the next `ShowRank` play its animations again.
  isRankShown = false;
  rankView->Hide();
  moveUpSettingsButton->Show();
}

}  // namespace game
