#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CustomButton;

struct RushModeWindowInfo : BaseWindowInfo {
  /// The share of the rush that has passed.
  std::function<float()> getCurrentTimeFactor;
  Event<> onRushModeStarted;
  Event<> onOkButtonClicked;
};

/// Announces a rush that waits for the player's go-ahead, and then shows how much of it is left.
class RushModeWindow : public BaseWindow {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  void ShowTimer();

  Animations showHideStartRushModeAnimations;
  Ref<BaseAnimation> showHideRushModeTimerAnimation;
  Ref<CustomButton> okButton;
  Ref<Image> rushModeTimerImage;

  bool isRushModeActive = false;

  STEELHOLD_FIELDS(RushModeWindow, BaseWindow, showHideStartRushModeAnimations,
                   showHideRushModeTimerAnimation, okButton, rushModeTimerImage)
};

}  // namespace game
