/*
 * Runs the menu: it shows the tab bar, keeps at most one part entered at a time and asks what to
 * do with a level left in progress. A tab press arrives from the bar's window, the current part is
 * exited, and the part that serves the new type is entered and announced. At the start the parts
 * are initialized before the first one is entered, and the stored level is dealt with last. Its
 * pop-up events tell other windows, such as the game tab's, when to hold back.
 */
#include "menu/main/MainMenuManager.h"

#include "level/data/LevelSavedInfo.h"
#include "level/windows/DoYouWantLeaveWindow.h"
#include "menu/game/GameMenuController.h"
#include "menu/main/DoUWantContinueWindow.h"
#include "menu/main/MainMenuUniversalWindow.h"
#include "meta/badges/MenuNotificationsController.h"
#include "meta/menututorial/MetaTutorialController.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

/// From left to right.
constexpr std::array TABS = {MenuPartType::Shop, MenuPartType::Squad, MenuPartType::Game,
                             MenuPartType::Towers, MenuPartType::None};

}  // namespace

STEELHOLD_REGISTER(MainMenuManager)

void MainMenuManager::WhenLoaded() {
  if (menuPartControllers.empty()) menuPartControllers = GetComponentsInChildren<MenuPartController>();
}

void MainMenuManager::Validate(Validator& validator) const {
  validator.Require(FindPart(selectedButtonType), "no part below it serves selectedButtonType");
}

// The order matters. GoToMenuPart uses the window that ShowTabBar stores, and parts are
// initialized before one is entered. The continue question comes last, so that a window opened by
// the first part can already hear OnPopUpShown.
void MainMenuManager::WhenStarted() {
  ZorbelController::HideBanner();
  // The time scale is global, so a value left by an earlier scene would otherwise carry over into
  // the menu.
  Time::SetScale(1);
  ShowTabBar();
  CurrencyItemsController::Instance().CreateCurrencies({CurrencyType::Gold, CurrencyType::Money});
  for (const Ref<MenuPartController>& controller : menuPartControllers) controller->Initialize();
  if (tutorialController) tutorialController->Initialize(*this);
  if (MenuNotificationsController::IsInstanceExist()) MenuNotificationsController::Instance().Initialize();
  GoToMenuPart(selectedButtonType);
  TryShowContinueGameWindow();
}

void MainMenuManager::ShowTabBar() {
  auto info = std::make_shared<MainMenuUniversalWindowInfo>();
  info->buttonTypes.assign(TABS.begin(), TABS.end());
  info->selectedButtonType = selectedButtonType;
  showedWindow = dynamic_cast<MainMenuUniversalWindow*>(
      WindowManager::Instance().ShowWindow(WindowType::MainMenu, info));
  showedWindow->OnButtonClicked.Subscribe(this, &MainMenuManager::OnTabPressed);
  for (const MenuPartType type : TABS) {
    // A tab that no part serves stays visible in the bar but locked, so a press on it leads to a
    // notice.
    if (!FindPart(type)) showedWindow->LockMenuButton(type);
  }
}

void MainMenuManager::OnTabPressed(MenuPartType type) {
  // Pressing the tab that is already open is ignored, as it would exit and re-enter the same part.
  if (currentPartController && type != MenuPartType::None && type != CurrentMenuPartType())
    GoToMenuPart(type);
}

void MainMenuManager::GoToMenuPart(MenuPartType type) {
  // The old part is left before the new one is looked up. For a type without a part the menu
  // therefore ends with no current part, and OnMenuPartChanged is not raised.
  if (currentPartController) currentPartController->Exit();
  currentPartController = FindPart(type);
  if (!currentPartController) return;

  if (currentPartController->IsNeedShowRankView()) {
    showedWindow->ShowRank();
  } else {
    showedWindow->HideRank();
  }
  currentPartController->Enter();
  // Raised after Enter, so that listeners find the new part already entered.
  OnMenuPartChanged.Raise(type);
}

Ref<MenuPartController> MainMenuManager::FindPart(MenuPartType type) const {
  for (const Ref<MenuPartController>& controller : menuPartControllers) {
    if (controller->MenuPartType() == type) return controller;
  }
  return nullptr;
}

MenuPartType MainMenuManager::CurrentMenuPartType() const {
  return currentPartController ? currentPartController->MenuPartType() : MenuPartType::None;
}

SceneObject* MainMenuManager::GetMenuPartButtonTransform(MenuPartType type) const {
  return showedWindow ? showedWindow->GetMenuPartButtonTransform(type) : nullptr;
}

void MainMenuManager::TryShowContinueGameWindow() {
  // An empty level name means that nothing is stored.
  if (SaveManager::LevelSavedInfo().levelName.empty() || AbTestController::IsDecreaseWaveAfterLose()) return;

  const WaveSavedInfo lastWave = SaveManager::LastWaveSavedInfo();
  // With a limit of 3, a usable save at wave 2 brings the warning about losses, while wave 3 or an
  // unusable save brings the plain question.
  if (lastWave.IsCanBeUsed() && lastWave.wave < AbTestController::ShowLeaveLevelWarningUntilWave()) {
    ShowLeaveWarning();
  } else {
    ShowContinueQuestion();
  }
  // Raised for either window. Only DropStoredLevel raises the counterpart, so after a decision to
  // continue the starter pack stays held back while the level loads.
  OnPopUpShown.Raise();
}

void MainMenuManager::ShowLeaveWarning() {
  auto info = std::make_shared<DoYouWantLeaveWindowInfo>();
  info->onStayPress = {this, &MainMenuManager::ContinueStoredLevel};
  info->onLeavePress = {this, [this] {
                          // Leaving by this window takes back the last wave's currency, which
                          // declining the plain question does not.
                          CurrencyManager::RemoveLastWaveCurrency();
                          WindowManager::Instance().Hide(WindowType::UWantLeaveAndLoseWindow);
                          DropStoredLevel();
                        }};
  // Copied after onLeavePress is set; closing the window counts as leaving, with the same loss.
  info->onClosePress = info->onLeavePress;
  WindowManager::Instance().ShowWindow(WindowType::UWantLeaveAndLoseWindow, info);
}

void MainMenuManager::ShowContinueQuestion() {
  auto* window =
      dynamic_cast<DoUWantContinueWindow*>(WindowManager::Instance().ShowWindow(WindowType::UWantContinue));
  if (!window) return;
  window->OnClosed.Subscribe(this, [this, window](bool isAccept) {
    if (isAccept) {
      ContinueStoredLevel();
    } else {
      DropStoredLevel();
    }
    // The window only reports the answer, so it has to be hidden here for both outcomes.
    window->Hide();
  });
}

void MainMenuManager::ContinueStoredLevel() {
  // The game part need not be the one entered, since LoadGameScene does not use its window.
  // Calling it directly also skips OnPlayClicked, which is raised only for the play button.
  if (auto* gamePart = GetMenuPartController<GameMenuController>()) gamePart->LoadGameScene();
}

void MainMenuManager::DropStoredLevel() {
  // The empty record clears the level name, so the next start of the menu does not ask again. The
  // event then lets the game tab reconsider the starter pack.
  SaveManager::SetLevelSavedInfo({});
  OnPopUpClose.Raise();
}

}  // namespace game
