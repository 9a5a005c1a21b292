/*
 * Forwards presses, releases and clicks as global events; only a click carries its pointer data
 * along.
 */
#include "combat/input/TapController.h"

namespace game {

STEELHOLD_REGISTER(TapController)

void TapController::WhenPointerDown(const PointerEvent& /*pointer*/) { OnDown.Raise(); }

void TapController::WhenPointerUp(const PointerEvent& /*pointer*/) { OnUp.Raise(); }

void TapController::WhenClicked(const PointerEvent& pointer) { OnClick.Raise(pointer); }

}  // namespace game
