/*
 * Lets a click through only while the control and each enabled group at or above it are
 * interactable, then runs the listed actions before raising the event.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace engine {

STEELHOLD_REGISTER(Control)
STEELHOLD_REGISTER(Button)

bool Control::IsInteractable() const {
  for (const SceneObject* above = &Object(); above; above = above->Parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable;
}

void Button::WhenClicked(const PointerEvent&) {
  if (!IsInteractable()) return;
  InvokeAll(onClick);
  OnClick.Raise();
}

}  // namespace engine
