/*
 * Shows the card carried by the window info, with clicks on the card switched off, and passes on
 * the close button's click; hiding is left to the listener.
 */
#include "menu/squad/PlacingCardWindow.h"

#include "foundation/buttons/CustomButton.h"
#include "menu/cards/UnitCard.h"

namespace game {

STEELHOLD_REGISTER(PlacingCardWindow)

void PlacingCardWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, [this] { OnCloseButtonClicked.Raise(); });
  unitCard->SetCanClickOnCard(false);
}

void PlacingCardWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  if (const auto* info = Info<PlacingCardWindowInfo>()) unitCard->Initialize(info->cardSavedInfo);
}

}  // namespace game
