/*
 * Shows, hides and turns the pointers on screen, and swaps the two looks of a wave's pointer. The
 * flag `isShown` stands between the callers and the animation, so `TryShow` and `TryHide` may be
 * called every frame and only a change of state starts it.
 */
#include "level/hud/AlertAnnouncers.h"

#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/anchors/WorldAnchors.h"

namespace game {

STEELHOLD_REGISTER(UiAlertAnnouncer)
STEELHOLD_REGISTER(WaveAlertAnnouncer)

void UiAlertAnnouncer::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(showHideAnimation, "it needs its showHideAnimation");
}

void UiAlertAnnouncer::TryShow() {
  if (!std::exchange(isShown, true)) showHideAnimation->Show();
}

void UiAlertAnnouncer::TryHide(bool isImmediately, Callback<> callback) {
  if (std::exchange(isShown, false)) showHideAnimation->Hide(isImmediately, std::move(callback));
}

void UiAlertAnnouncer::ForceHide(bool isImmediately, Callback<> callback) {
  // Set, not cleared: `TryShow` then takes the pointer for a shown one and does nothing, even if
  // it is called each frame while the pointer hides.
  isShown = true;
  showHideAnimation->Hide(isImmediately, std::move(callback));
}

void UiAlertAnnouncer::PointAlong(Vec2 direction) {
  // Up is the zero angle, hence the unusual arguments: (0, 1) gives 0 degrees, (1, 0) gives -90
  // and (-1, 0) gives 90.
  if (pointer) pointer->RotatePointer(Degrees(std::atan2(-direction.x, direction.y)));
}

void WaveAlertAnnouncer::WaveAnnouncerImage::Validate(Validator& validator) const {
  validator.Require(image && fadeAnimation, "a look needs its image and its fadeAnimation");
}

void WaveAlertAnnouncer::WaveAnnouncerImage::ShowByFade(bool isImmediately) const {
  // `HideByFade` leaves the object inactive, so it must be switched on before the fade.
  image->Object().SetActive(true);
  fadeAnimation->Show(isImmediately);
}

void WaveAlertAnnouncer::WaveAnnouncerImage::HideByFade(bool isImmediately) const {
  fadeAnimation->HideAndDeactivate(image->Object(), isImmediately);
}

void WaveAlertAnnouncer::ChangeImageSprite(bool isEnabled) {
  (isEnabled ? enabledImage : disabledImage).ShowByFade(!isEnabled);
  (isEnabled ? disabledImage : enabledImage).HideByFade(!isEnabled);
}

}  // namespace game
