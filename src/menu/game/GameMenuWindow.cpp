/*
 * Relays the button presses as events and decides when the starter pack is put forward. The offer
 * is checked at the start and again whenever MainMenuManager reports that its pop-up has closed;
 * while that pop-up is open, a flag holds the offer back. Opening the pack's window also
 * subscribes to its closing, so that a purchase takes the button away.
 */
#include "menu/game/GameMenuWindow.h"

#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/main/MainMenuManager.h"
#include "menu/preview/LevelPreviewScrollModeService.h"
#include "menu/shop/StarterPack.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(GameMenuWindow)

void GameMenuWindow::Validate(Validator& validator) const {
  validator.Require(playButton && previewModeButton && tasksButton && starterPackButton,
                    "it needs all four buttons");
  validator.Require(levelText, "it needs the level's label");
}

void GameMenuWindow::WhenCreated() {
  playButton->OnClick.Subscribe(this, [this] { OnPlayClicked.Raise(); });
  tasksButton->OnClick.Subscribe(this, [this] { OnTasksClicked.Raise(); });
  starterPackButton->OnClick.Subscribe(this, [this] { OnStarterPackButtonClicked.Raise(); });
  previewModeButton->OnClick.Subscribe(this, [] { OnPreviewModeClick.Raise(); });
  previewModeButton->Object().SetActive(AbTestController::IsShowPreviewModeButton());
  // The number is read once, at creation, so the label does not follow a later change of the
  // current level.
  levelText->SetText(
      ZorbelController::GetLocalizedString(LEVEL_TEXT_KEY, {ProgressManager::CurrentLevelNumber()}));

  LevelPreviewScrollModeService::StepAsideWhileScrolling(*this);
  // Subscribed before WhenStarted makes the first offer, so a pop-up announced in between already
  // holds it back.
  MainMenuManager::OnPopUpShown.Subscribe(this, [this] { isPopUpShown = true; });
  MainMenuManager::OnPopUpClose.Subscribe(this, [this] {
    // Cleared first, since TryShowStarterPack would otherwise still see a pop-up and switch the
    // button off.
    isPopUpShown = false;
    TryShowStarterPack();
  });
}

void GameMenuWindow::WhenStarted() {
  tasksButton->Object().SetActive(AbTestController::IsTasksEnabled());
  TryShowStarterPack();
}

void GameMenuWindow::TryShowStarterPack() {
  const bool isOnOffer = !isPopUpShown && StarterPack::IsOffered();
  starterPackButton->Object().SetActive(isOnOffer);
  if (!isOnOffer) return;

  // The mark is kept in the save, so later visits bring up just the button. It is set even if no
  // window could be opened, and the automatic opening is not tried again.
  if (!SaveManager::IsStarterPackShown()) {
    OpenStarterPack();
    SaveManager::SetStarterPackShown(true);
  }
  starterPackButton->Show();
}

void GameMenuWindow::OpenStarterPack() {
  auto* window =
      dynamic_cast<StarterPackWindow*>(WindowManager::Instance().ShowWindow(game::WindowType::StarterPack));
  if (!window) return;
  window->OnClosed.Subscribe(this, [this](bool isBought) {
    if (isBought) HideStarterPackButton();
  });
}

void GameMenuWindow::HideStarterPackButton() {
  // Skips a button that is already inactive, as TryShowStarterPack leaves it when nothing is on
  // offer.
  if (starterPackButton->Object().IsActive()) starterPackButton->Hide();
}

}  // namespace game
