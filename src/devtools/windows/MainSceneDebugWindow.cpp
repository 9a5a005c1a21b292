/*
 * Adds to the shared developer window the controls of the level scene: time scale, waves, levels,
 * squad, vehicles and the nuke. Squad controls and the level list are wired only if their managers
 * exist when the window is created. Most actions change saved or running state first and then hide
 * the window or reload the scene, so that what comes next sees the new state.
 */
#include "devtools/windows/MainSceneDebugWindow.h"

#include "combat/squad/PlayerController.h"
#include "combat/squad/SavedPlayerParametersManager.h"
#include "devtools/level/DebugLevel.h"
#include "devtools/windows/ChangeSquadDebugPopup.h"
#include "level/run/LevelManager.h"
#include "level/run/LevelsSequence.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "meta/rank/RankManager.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(MainSceneDebugWindow)

void MainSceneDebugWindow::WhenCreated() {
  // Wires the shared buttons and switches, which would stay dead without this call.
  BaseDebugWindow::WhenCreated();
  timeScaleInputField->OnValueChanged.Subscribe(this, [](const std::string& text) {
    // Runs on each edit, so text that is not yet a number is ignored and the current scale stays.
    if (const auto scale = ParseFloat(text)) Time::SetScale(*scale);
  });
  skipWaveButton->OnClick.Subscribe(this, &MainSceneDebugWindow::SkipWave);
  nextLevelButton->OnClick.Subscribe(this, &MainSceneDebugWindow::NextLevel);
  setLevelButton->OnClick.Subscribe(this, &MainSceneDebugWindow::SetLevel);
  loadMenuSceneButton->OnClick.Subscribe(this, [] { LevelManager::Instance().LoadMenuScene(); });
  changeSquadButton->OnClick.Subscribe(this, &MainSceneDebugWindow::ChangeSquad);
  // Showing the real state lets the switch close the nuke's window too.
  Bind(*isNeedShowNukeWindow, WindowManager::Instance().IsWindowActive(game::WindowType::Nuke),
       [this](bool isOn) { SwitchNuke(isOn); });
  if (PlayerController* squad = PlayerController::Current()) WireSquadControls(*squad);
  if (LevelManager::IsInstanceExist()) ListLevels();
}

void MainSceneDebugWindow::WireSquadControls(PlayerController& squad) {
  Bind(*canReceiveDamage, squad.CanReceiveDamage(),
       [](bool isOn) { PlayerController::Instance().SetCanReceiveDamage(isOn); });
  vehicleTypeDropDown->SetOptions(squad.VehicleUnitNames());
  spawnVehicle->OnClick.Subscribe(this, [this] {
    // The index refers to the order of VehicleUnitNames, from which the options were made.
    PlayerController::Instance().ChangeCharactersToVehicle(vehicleTypeDropDown->Value());
    Hide();
  });
  showEnemiesWindowButton->OnClick.Subscribe(this, [this] {
    Hide();
    WindowManager::Instance().ShowWindow(game::WindowType::DebugUnit);
  });
}

void MainSceneDebugWindow::ListLevels() {
  std::vector<std::string> names;
  // Every level gets an option, from index 0 up, so the drop-down's index is the level index and
  // SetLevel can use it unchanged.
  for (int index = 0; index < LevelsSequence::LevelsCount(); index++) {
    // Shows the bare file name: "levels/First.prefab" would appear as "First".
    names.push_back(std::filesystem::path(LevelsSequence::GetLevelPathByIndex(index)).stem());
  }
  levelIndexDropdown->SetOptions(std::move(names));
  // Set silently, since this only shows the saved level and is no choice by the developer.
  levelIndexDropdown->SetValue(SaveManager::SavedLevelIndex(), Notify::No);
}

void MainSceneDebugWindow::ResetPrefs() {
  BaseDebugWindow::ResetPrefs();
  SavedPlayerParametersManager::Clear();
}

void MainSceneDebugWindow::SkipWave() {
  WaveController& waves = LevelManager::Instance().CurrentLevel().WaveController();
  // Between waves there is none to skip, so the next is started first and then skipped at once.
  if (!waves.IsSpawning()) waves.ForceStartWave();
  waves.ForceSkipCurrentWave();
  Hide();
}

void MainSceneDebugWindow::NextLevel() {
  Dismiss();
  LevelManager::Instance().ChangeLevel(true, true);
  ProgressManager::SetLastCompletedLevel(ProgressManager::LastCompletedLevel() + 1);
  // The rewards are optional: a level without this component advances and pays nothing. The money
  // arrives already scaled, so a count of 150 with a coefficient of 1.5 pays 225.
  if (const auto* level = FindFirst<DebugLevelBehaviour>()) {
    CurrencyManager::AddCurrency(CurrencyType::Money, level->MoneyCountForCompletedLevel(),
                                 AddingType::PrefsAndUi);
    CurrencyManager::AddCurrency(CurrencyType::Gold, level->GoldsCountForCompletedLevel(),
                                 AddingType::PrefsAndUi);
    RankManager::AddRankPoints(level->RankPointsForCompletedLevel());
  }
  // Steel is set to zero and not added to, so none carries over to the next level.
  CurrencyManager::SetCurrency(CurrencyType::Steel, 0, AddingType::PrefsAndUi);
  LevelManager::ClearLevelSavedInfo();
}

void MainSceneDebugWindow::SetLevel() {
  const int index = levelIndexDropdown->Value();
  // There may be no squad at this moment, and the jump works without one.
  if (PlayerController* squad = PlayerController::Current()) squad->ClearUpgrades();
  PlayerController::ResetLandedEventForDebug();
  SaveManager::SetUpgradedBarrackBalance(0);
  LevelManager::ClearLevelSavedInfo();
  // Index 0 marks the tutorial as not completed, and a jump to any later level marks it as done.
  SaveManager::SetLevelTutorialCompleted(index != 0);
  LevelManager::SetLevelIndex(index);
  // Has to precede the reload: DebugLevelBehaviour reads the flag on creation, sets the rank
  // points by it and clears it.
  SetIsLevelFromDebug(true);
  ReloadGameScene();
}

void MainSceneDebugWindow::SwitchNuke(bool isOn) {
  if (isOn) {
    WindowManager::Instance().ShowWindow(game::WindowType::Nuke);
  } else {
    WindowManager::Instance().Hide(game::WindowType::Nuke);
  }
  // Comes after ShowWindow because the nuke's button starts hidden and appears on OnHidden, which
  // hiding this window raises.
  Hide();
}

void MainSceneDebugWindow::ChangeSquad() {
  ChangeSquadDebugPopup& popup = Instantiate(*changeSquadDebugPopupPrefab, Object());
  // The popup is captured by reference, which holds because it lives until this handler destroys
  // it. It goes on either answer, but only a changed squad reloads the scene.
  popup.OnClosed.Subscribe(this, [this, &popup](bool isChanged) {
    if (isChanged) ReloadGameScene();
    popup.Object().Destroy();
  });
}

}  // namespace game
