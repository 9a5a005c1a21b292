#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class BaseAnimation;
class CustomButton;

/// Base of the pop-ups that the card list makes. Each is shown once, takes no tap from the moment it begins
/// to hide, and then destroys itself.
class CardPopup : public Component {
 public:
  virtual void Show();
  void Hide(bool isImmediate = false);
  /// What its close buttons do.
  virtual void Close() { Hide(); }
  bool IsHiding() const { return isHiding; }

 protected:
  void WhenCreated() override;

 private:
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  std::vector<Ref<CustomButton>> closeButtons;
  Ref<CanvasGroup> canvasGroup;

  bool isHiding = false;

  STEELHOLD_FIELDS(CardPopup, Component, showHideAnimations, closeButtons, canvasGroup)
};

}  // namespace game
