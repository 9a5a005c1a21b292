/*
 * Covers a store purchase with a window and pays out the starter pack. `PurchaseListener`
 * subscribes for the whole application, so the pack is granted whether or not a window is open.
 * Each window subscribes to the same completion event for itself, and answers it by closing or by
 * showing the error pop-up.
 */
#include "menu/shop/WaitingWindow.h"

#include "engine/ui/Button.h"
#include "foundation/animation/BaseAnimation.h"
#include "menu/shop/StarterPack.h"
#include "services/purchases/Purchases.h"
#include "shell/windows/WindowManager.h"

namespace game {

using services::Product;
using services::Purchase;
using services::Purchases;

STEELHOLD_REGISTER(WaitingWindow)

void PurchaseListener::Initialize() {
  Purchases::OnStarted.Subscribe(Owner::Application(), [] {
    if (WindowManager::IsInstanceExist()) WindowManager::Instance().ShowWindow(WindowType::WaitingWindow);
  });
  Purchases::OnCompleted.Subscribe(Owner::Application(),
                                   [](const Product& product, const Purchase&, bool isBought) {
                                     // The product is recognised by its address, so
                                     // `StarterPack::Product` has to return the very object that
                                     // the store reports.
                                     if (isBought && &product == &StarterPack::Product())
                                       StarterPack::Grant();
                                   });
}

void WaitingWindow::Validate(Validator& validator) const {
  validator.Require(processingImage && showErrorPopupAnimation && okButton,
                    "it needs a spinner, and an error pop-up with a button");
}

void WaitingWindow::WhenCreated() {
  okButton->OnClick.Subscribe(this, [this] { Close(); });
  After(MAX_WAITING_TIME, this, [this] { Close(); }).OnRealTime().SetId(this);
  // The button and the time limit are wired before this early return, so the error pop-up can
  // still be closed in both ways.
  if (!Purchases::IsConnected()) return ShowError();

  Purchases::OnCompleted.Subscribe(this, [this](const Product&, const Purchase&, bool isBought) {
    if (isBought) {
      Close();
    } else {
      ShowError();
    }
  });
}

void WaitingWindow::ShowError() {
  processingImage->SetActive(false);
  showErrorPopupAnimation->Show();
}

void WaitingWindow::EachFrame() {
  // Scaled by the frame time: 90 degrees a second over a frame of 0.02 s turns it by 1.8 degrees.
  const Quat turn = AngleAxis(rotateSpeed * Time::Delta(), FORWARD);
  processingImage->SetLocalRotation(processingImage->LocalRotation() * turn);
}

}  // namespace game
