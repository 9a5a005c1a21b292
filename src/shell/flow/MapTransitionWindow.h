#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Animator;
}

namespace game {

struct MapTransitionInfo : BaseWindowInfo {
  /// From the menu into a level.
  bool fromMapToMainScene = false;
  /// Only plays the animation: the window's own show, with its input lock, is left out.
  bool isFake = false;
};

/// The gates that close over a change of scene. Its animator drives it: the window counts as shown when
/// the clip says that the screen is covered. The scene loader owns it, and reuses it.
class MapTransitionWindow : public BaseWindow {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;

  // The events of its clips: the screen is covered, is about to be revealed, and is clear.
  void LoadLevel();
  void ScreenFadeOut();
  void OnIdle();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Animator> animator;

  STEELHOLD_FIELDS(MapTransitionWindow, BaseWindow, animator)
};

}  // namespace game
