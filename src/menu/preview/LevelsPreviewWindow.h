#pragma once

#include "shell/windows/BaseWindow.h"

namespace game {

class CustomButton;

/// Covers the screen while the player looks through the levels, and passes on what the finger does.
class LevelsPreviewWindow : public BaseWindow {
 public:
  static inline GlobalEvent<> OnCloseClick;
  // With the pointer's place in screen pixels.
  static inline GlobalEvent<Vec2> OnPointerDownEvent;
  static inline GlobalEvent<Vec2> OnPointerDragEvent;
  static inline GlobalEvent<Vec2> OnPointerUpEvent;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenPointerDown(const PointerEvent& pointer) override;
  void WhenDragged(const PointerEvent& pointer) override;
  void WhenPointerUp(const PointerEvent& pointer) override;

 private:
  std::vector<Ref<CustomButton>> closeButtons;

  /// A drag that began on a button comes here too, and is not passed on.
  bool isPressed = false;

  STEELHOLD_FIELDS(LevelsPreviewWindow, BaseWindow, closeButtons)
};

}  // namespace game
