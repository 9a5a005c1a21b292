#pragma once

// The pointers that the panels of AlertPanels.h show.

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseAnimation;
class BasePointer;

/// A pointer on screen to a place in the world. An alert panel owns and places it.
class UiAlertAnnouncer : public Widget {
 public:
  void TryShow();
  /// The callback runs only if it was shown.
  void TryHide(bool isImmediately = false, Callback<> callback = {});
  /// For good: `TryShow` no longer brings it back.
  void ForceHide(bool isImmediately = false, Callback<> callback = {});
  bool IsShown() const { return isShown; }
  /// Turns its arrow, if it has one, along a direction on the screen.
  void PointAlong(Vec2 direction);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<BaseAnimation> showHideAnimation;
  /// Its arrow points up when unturned.
  Ref<BasePointer> pointer;

  bool isShown = false;

  STEELHOLD_FIELDS(UiAlertAnnouncer, Widget, showHideAnimation, pointer)
};

/// A pointer to where enemies will come from, with one look before their wave and one during it.
class WaveAlertAnnouncer : public UiAlertAnnouncer {
 public:
  struct WaveAnnouncerImage {
    void ShowByFade(bool isImmediately) const;
    void HideByFade(bool isImmediately) const;
    void Validate(Validator& validator) const;

    Ref<Image> image;
    Ref<BaseAnimation> fadeAnimation;

    STEELHOLD_RECORD(WaveAnnouncerImage, image, fadeAnimation)
  };

  /// It fades to the enabled look, and jumps to the other.
  void ChangeImageSprite(bool isEnabled);

 private:
  WaveAnnouncerImage enabledImage;
  WaveAnnouncerImage disabledImage;

  STEELHOLD_FIELDS(WaveAlertAnnouncer, UiAlertAnnouncer, enabledImage, disabledImage)
};

}  // namespace game
