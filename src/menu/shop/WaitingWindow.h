#pragma once

// The game's side of every purchase from the store.

#include "shell/windows/BaseWindow.h"

namespace engine {
class Button;
}

namespace game {

/// Listens to the store for the whole run: it covers each purchase with the waiting window, and grants the
/// starter pack wherever the player is when that is paid for.
class PurchaseListener {
 public:
  static void Initialize();
};

/// Spins while a purchase is pending. It closes on a success, and explains a failure or a missing connection
/// until the player confirms. In any case it gives up after two minutes.
class WaitingWindow : public BaseWindow {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachFrame() override;

 private:
  static constexpr float MAX_WAITING_TIME = 120;  // seconds

  void ShowError();

  Ref<SceneObject> processingImage;
  float rotateSpeed = 0;  // degrees a second
  Ref<BaseAnimation> showErrorPopupAnimation;
  Ref<Button> okButton;

  STEELHOLD_FIELDS(WaitingWindow, BaseWindow, processingImage, rotateSpeed, showErrorPopupAnimation, okButton)
};

}  // namespace game
