/*
 * Slides a counter between a hidden resting place and a shown one, and plays a bounce on its coin
 * count. The position at creation is the hidden one, and both targets are derived from it, so it
 * must be recorded before the first slide. Slide and bounce are separate tweens, each replacing
 * its own predecessor.
 */
#include "shell/currency/ValueBar.h"

#include "engine/ui/Ui.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(ValueBar)

void ValueBar::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(coinText && coinRectTransform, "it needs a label and a coin");
}

void ValueBar::WhenCreated() { beginPosition = Rectangle().AnchoredPosition(); }

void ValueBar::ChangeCount(int count) { coinText->SetText(std::to_string(count)); }

void ValueBar::Show() {
  Object().SetActive(true);
  isShowed = true;
  // With a start of 200 and an offset of 250 the bar comes to rest at -50.
  SlideTo(beginPosition.x - xOffset);
}

void ValueBar::Hide(bool isImmediately) {
  isShowed = false;
  SlideTo(beginPosition.x).OnComplete(this, [this] {
    if (isNeedDisableOnHide) Object().SetActive(false);
  });
  // Completed only after the handler is attached, so that an immediate hide also switches the
  // object off.
  if (isImmediately) slide.Complete();
}

Tween ValueBar::SlideTo(float x) {
  slide.Kill();
  slide =
      MoveAnchoredTo(Rectangle(), Axis::X, x, showAnimationInfo.duration).SetEase(showAnimationInfo.curve);
  return slide;
}

void ValueBar::ValueCollected() {
  // Both steps start from the current scale, so a bounce cut short by the next coin still ends at
  // 1.
  bounce.Kill();
  bounce =
      Sequence(this)
          .Append(
              ScaleTo(Object(), endScale, bounceAnimationInfo.duration).SetEase(bounceAnimationInfo.curve))
          .Append(
              ScaleTo(Object(), 1, bounceHideAnimationInfo.duration).SetEase(bounceHideAnimationInfo.curve));
}

Vec3 ValueBar::CoinViewPortPosition() const {
  // The distance still to travel: with a start of 0, an offset of 200 and the bar now at -100, it
  // is -100, which on a canvas 1000 wide shifts the result by -0.1.
  const float slideLeft = beginPosition.x - xOffset - Rectangle().AnchoredPosition().x;
  const float canvasWidth = WindowManager::Instance().CanvasRectTransform().Width();
  return {Vec2(CoinScreenPosition()) / Screen::Size() + Vec2(slideLeft / canvasWidth, 0), 0};
}

}  // namespace game
