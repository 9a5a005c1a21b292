/*
 * Turns both buttons into one event, true for accepting and false for declining, and keeps no
 * record of the answer, so each press raises it again.
 */
#include "menu/main/DoUWantContinueWindow.h"

#include "foundation/buttons/CustomButton.h"

namespace game {

STEELHOLD_REGISTER(DoUWantContinueWindow)

void DoUWantContinueWindow::Validate(Validator& validator) const {
  validator.Require(okButton && declineButton, "it needs both buttons");
}

void DoUWantContinueWindow::WhenCreated() {
  okButton->OnClick.Subscribe(this, [this] { OnClosed.Raise(true); });
  declineButton->OnClick.Subscribe(this, [this] { OnClosed.Raise(false); });
}

}  // namespace game
