#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// A plain ending that leads straight on to the next level, with no rewards and no menu between.
class LevelCompleteWindow : public BaseWindow {
 public:
  static inline GlobalEvent<> OnLevelPopupClosed;

  void Show(WindowInfoPtr screenInfo = nullptr) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<Button> closeButton;
  Ref<Button> nextLevelButton;

  STEELHOLD_FIELDS(LevelCompleteWindow, BaseWindow, closeButton, nextLevelButton)
};

}  // namespace game
