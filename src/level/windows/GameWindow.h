#pragma once

#include <optional>

#include "shell/windows/BaseWindow.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class CustomButton;
class StartRushModeButton;

/// What the player presses during a level: the settings, the start of each wave, and rush mode. It is made
/// anew for every level. While the tutorial runs, that says when a wave may be started.
class GameWindow : public BaseWindow {
 public:
  /// Only when that changes.
  static inline GlobalEvent<bool> OnRushModeButtonShow;
  /// After the wave has been started.
  static inline GlobalEvent<> OnStartWaveButtonClick;

  /// After `delayToShowStartWaveButton`; a hand points at it if it is then left waiting.
  void ShowStartWaveButton();
  void ShowTutorialHand();
  void HideTutorialHand();
  /// In screen pixels from the screen's foot: how far down the bars along the top reach over the field. The
  /// wave bar is the lowest of them, below the counters and the settings; none while it is not shown.
  std::optional<float> BarsBottom() const;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void FollowWaves();
  void FollowTutorial();
  void PointAtStartWaveButton();
  void HideStartWaveButton();
  void SetRushButtonShown(bool canShow);

  void SettingsButton_OnClick();
  void StartWaveButton_OnClick();
  void StartRushModeButton_OnClick();

  Ref<Button> settingsButton;
  Ref<BaseAnimation> settingsButtonAnimation;
  Ref<CustomButton> forceSpawnWaveButtonPrefab;
  Ref<SceneObject> forceSpawnWaveButtonRoot;
  Ref<StartRushModeButton> startRushModeButton;
  Ref<BaseAnimation> tutorialHandScaleAnimation;
  Ref<RectTransform> wavesBar;
  float delayToShowStartWaveButton = 0;  // seconds of game time
  float delayToShowTutorial = 0;         // real seconds

  Ref<CustomButton> startWaveButton;
  Tween startWaveButtonTween, tutorialHandTween;
  mutable std::optional<float> barsBottom;
  mutable int barsBottomFrame = -1;

  STEELHOLD_FIELDS(GameWindow, BaseWindow, settingsButton, settingsButtonAnimation,
                   forceSpawnWaveButtonPrefab, forceSpawnWaveButtonRoot, startRushModeButton,
                   tutorialHandScaleAnimation, wavesBar, delayToShowStartWaveButton, delayToShowTutorial)
};

}  // namespace game
