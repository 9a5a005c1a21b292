/*
 * Closing hides the window and raises OnLevelPopupClosed, while the other button asks LevelManager
 * to change the level before it hides the window. Showing the window also releases the current
 * joystick, after the base class has shown it.
 */
#include "level/windows/LevelCompleteWindow.h"

#include "combat/input/Joystick.h"
#include "engine/ui/Button.h"
#include "level/run/LevelManager.h"

namespace game {

STEELHOLD_REGISTER(LevelCompleteWindow)

void LevelCompleteWindow::Validate(Validator& validator) const {
  validator.Require(closeButton && nextLevelButton, "it needs both buttons");
}

void LevelCompleteWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, [this] {
    Hide();
    OnLevelPopupClosed.Raise();
  });
  nextLevelButton->OnClick.Subscribe(this, [this] {
    LevelManager::Instance().ChangeLevel(true, false);
    Hide();
  });
}

void LevelCompleteWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  Joystick::ReleaseCurrent();
}

}  // namespace game
