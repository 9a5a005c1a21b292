#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Takes a part of the menu out of sight and out of reach while a card is being placed or a package opened.
class HideUiViaFade : public Component {
 public:
  void Hide(bool shouldHide);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  AnimationInfo showHideAnimationInfo;
  /// The one on its object unless set.
  Ref<CanvasGroup> canvasGroup;

  Tween fade;

  STEELHOLD_FIELDS(HideUiViaFade, Component, showHideAnimationInfo, canvasGroup)
};

}  // namespace game
