/*
 * Passes the close buttons and the pointer on as global events, so that listeners need no
 * reference to the window.
 */
#include "menu/preview/LevelsPreviewWindow.h"

#include "engine/input/PointerEvent.h"
#include "foundation/buttons/CustomButton.h"

namespace game {

STEELHOLD_REGISTER(LevelsPreviewWindow)

void LevelsPreviewWindow::Validate(Validator& validator) const {
  validator.Require(!closeButtons.empty(), "it needs a way out");
}

void LevelsPreviewWindow::WhenCreated() {
  for (const Ref<CustomButton>& button : closeButtons)
    button->OnClick.Subscribe(this, [] { OnCloseClick.Raise(); });
}

void LevelsPreviewWindow::WhenPointerDown(const PointerEvent& pointer) {
  isPressed = true;
  OnPointerDownEvent.Raise(pointer.position);
}

void LevelsPreviewWindow::WhenDragged(const PointerEvent& pointer) {
  // A drag counts only after a press on this window, since listeners measure the first step from
  // the position which that press reported.
  if (isPressed) OnPointerDragEvent.Raise(pointer.position);
}

void LevelsPreviewWindow::WhenPointerUp(const PointerEvent& pointer) {
  // Cleared before the event, so listeners already find the press over.
  isPressed = false;
  OnPointerUpEvent.Raise(pointer.position);
}

}  // namespace game
