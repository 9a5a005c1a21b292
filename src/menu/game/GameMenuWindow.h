#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Label;
}

namespace game {

class CustomButton;

/// The screen of the Game tab: the next level's number, the play button and the buttons around it. It offers
/// the starter pack by itself once, but never over the question whether to continue a level.
class GameMenuWindow : public BaseWindow {
 public:
  static inline GlobalEvent<> OnPreviewModeClick;
  Event<> OnPlayClicked;
  Event<> OnTasksClicked;
  Event<> OnStarterPackButtonClicked;

  CustomButton& PlayButton() const { return *playButton; }
  CustomButton& TasksButton() const { return *tasksButton; }

  /// Shows the starter pack's button while the offer stands, and the first time its window too.
  void TryShowStarterPack();
  /// The button goes if the player buys the pack.
  void OpenStarterPack();
  void HideStarterPackButton();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  static constexpr std::string_view LEVEL_TEXT_KEY = "gamemenuwindow_level";

  Ref<CustomButton> playButton;
  Ref<CustomButton> previewModeButton;
  Ref<CustomButton> tasksButton;
  Ref<CustomButton> starterPackButton;
  Ref<Label> levelText;

  bool isPopUpShown = false;

  STEELHOLD_FIELDS(GameMenuWindow, BaseWindow, playButton, previewModeButton, tasksButton, starterPackButton,
                   levelText)
};

}  // namespace game
