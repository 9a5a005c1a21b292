/*
 * Announces and records that the player was asked for a rating as soon as the window is created,
 * then closes on either button; the rate button also opens the store page.
 */
#include "shell/windows/RateUsWindow.h"

#include "engine/host/Platform.h"
#include "engine/ui/Button.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelApp.h"

namespace game {

STEELHOLD_REGISTER(RateUsWindow)

void RateUsWindow::Validate(Validator& validator) const {
  validator.Require(rateButton && closeButton, "it needs both buttons");
}

void RateUsWindow::WhenCreated() {
  OnRateUsShown.Raise();
  SaveManager::SetWasRateUsShown(true);
  rateButton->OnClick.Subscribe(this, &RateUsWindow::RateButton_OnClick);
  closeButton->OnClick.Subscribe(this, &RateUsWindow::Close);
}

void RateUsWindow::RateButton_OnClick() {
  Hide();
  Platform::OpenUrl(ZorbelApp::StorePageUrl());
}

}  // namespace game
