#pragma once

#include "shell/windows/BaseWindow.h"

namespace game {

class CustomButton;

/// Asks whether to go on with the level that was left in progress. Whoever listens hides it.
class DoUWantContinueWindow : public BaseWindow {
 public:
  /// With whether the player accepted.
  Event<bool> OnClosed;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<CustomButton> okButton;
  Ref<CustomButton> declineButton;

  STEELHOLD_FIELDS(DoUWantContinueWindow, BaseWindow, okButton, declineButton)
};

}  // namespace game
