/*
 * Runs the cover's animations and ties the input lock to them: Show takes it, and the end of Hide,
 * or destruction, gives it back.
 */
#include "foundation/input/Transition.h"

#include "foundation/input/TouchManager.h"

namespace game {

STEELHOLD_REGISTER(Transition)

void Transition::Show(Callback<> callback) {
  if (isNeedDisableTouches) TouchManager::DisableInput(this);
  BaseAnimationExtensions::Show(animations, false, std::move(callback));
}

void Transition::Hide(Callback<> callback) {
  BaseAnimationExtensions::Hide(animations, false, {this, [this, callback] {
                                                      // The caller's work runs before input returns.
                                                      callback();
                                                      if (isNeedDisableTouches)
                                                        TouchManager::EnableInput(this);
                                                    }});
}

void Transition::Play(Callback<> shownCallback) {
  // Hiding begins after the callback, so content swapped in it changes behind the cover.
  Show({this, [this, shownCallback] {
          shownCallback();
          Hide();
        }});
}

void Transition::WhenDestroyed() {
  // EnableInput goes through Instance(), which would make a new manager during teardown if none
  // were left.
  if (isNeedDisableTouches && TouchManager::IsInstanceExist()) TouchManager::EnableInput(this);
}

}  // namespace game
