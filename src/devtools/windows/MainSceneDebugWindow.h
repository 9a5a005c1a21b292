#pragma once

#include "devtools/windows/BaseDebugWindow.h"

namespace game {

class ChangeSquadDebugPopup;
class PlayerController;

/// The developer window of a level: game speed, skipping waves and levels, a vehicle or another squad, and
/// the ways to the unit spawner and the nuke.
class MainSceneDebugWindow : public BaseDebugWindow {
 public:
  static constexpr std::string_view SCENE_NAME = "SampleScene";

 protected:
  void WhenCreated() override;
  void ReloadGameScene() override { Scenes::Load(SCENE_NAME); }
  void ResetPrefs() override;

 private:
  void WireSquadControls(PlayerController& squad);
  void ListLevels();
  void SkipWave();
  void NextLevel();
  void SetLevel();
  void SwitchNuke(bool isOn);
  void ChangeSquad();

  Ref<Toggle> canReceiveDamage, isNeedShowNukeWindow;
  Ref<Button> skipWaveButton, nextLevelButton, setLevelButton, spawnVehicle;
  Ref<Button> showEnemiesWindowButton, loadMenuSceneButton, changeSquadButton;
  Ref<Dropdown> levelIndexDropdown, vehicleTypeDropDown;
  Ref<TextInput> timeScaleInputField;
  Ref<ChangeSquadDebugPopup> changeSquadDebugPopupPrefab;

  STEELHOLD_FIELDS(MainSceneDebugWindow, BaseDebugWindow, canReceiveDamage, skipWaveButton, nextLevelButton,
                   levelIndexDropdown, setLevelButton, isNeedShowNukeWindow, spawnVehicle,
                   vehicleTypeDropDown, showEnemiesWindowButton, loadMenuSceneButton, timeScaleInputField,
                   changeSquadButton, changeSquadDebugPopupPrefab)
};

}  // namespace game
