#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class CustomButton;

struct SettingsWindowInfo : BaseWindowInfo {
  bool isMenuSettings = false;
};

/// The settings, in a level or in the menu. The game stands still while it is open. In a level it also leads
/// home, past a warning if that would cost the player something. Without its info it only shows itself.
class SettingsWindow : public BaseWindow {
 public:
  /// Shows it with its info.
  static void Open(bool isMenuSettings);

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void HomeButton_OnClick();
  void CloseButton_OnClick();

  Ref<RectTransform> backgroundRectTransform;
  /// The height that the home button adds, and each of the consent and support buttons.
  float homeButtonOffset = 0;
  float otherButtonsOffset = 0;
  std::vector<Ref<CustomButton>> closeButtons;
  Ref<Label> versionText;
  Ref<CustomButton> homeButton;
  Ref<SceneObject> withDrawConsentButton;
  Ref<SceneObject> supportButton;

  STEELHOLD_FIELDS(SettingsWindow, BaseWindow, backgroundRectTransform, homeButtonOffset, otherButtonsOffset,
                   closeButtons, versionText, homeButton, withDrawConsentButton, supportButton)
};

/// Toggles the sound or the music at each click, and has a `ChangeImageButtonComponent` on the same object
/// show its first image while that is on.
class SoundSettingsButton : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  bool IsOn() const;
  void Toggle();

  bool isMusic = false;

  STEELHOLD_FIELDS(SoundSettingsButton, Component, isMusic)
};

}  // namespace game
