#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Action.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Base of what the player operates. Its whole rectangle takes touches. A disabled control hears nothing;
/// one that is not interactable, itself or through a group, swallows the touch.
class Control : public Widget {
 public:
  bool IsInteractable() const;
  void SetInteractable(bool isInteractable) { interactable = isInteractable; }

 private:
  bool interactable = true;

  STEELHOLD_FIELDS(Control, Widget, interactable)
};

/// Reports a press and a release on itself with no drag between them.
class Button : public Control {
 public:
  Event<> OnClick;

 protected:
  void WhenClicked(const PointerEvent&) override;

 private:
  std::vector<Action> onClick;

  STEELHOLD_FIELDS(Button, Control, onClick)
};

}  // namespace engine
