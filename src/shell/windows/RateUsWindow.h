#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Button;
}

namespace game {

/// The game's own request for a rating, for when the store has no review dialog.
class RateUsWindow : public BaseWindow {
 public:
  static inline GlobalEvent<> OnRateUsShown;

  void RateButton_OnClick();

 protected:
  void WhenCreated() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<Button> rateButton;
  Ref<Button> closeButton;

  STEELHOLD_FIELDS(RateUsWindow, BaseWindow, rateButton, closeButton)
};

}  // namespace game
