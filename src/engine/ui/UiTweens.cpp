/*
 * Makes tweens that animate one property of an interface component. Each pairs a reader and a
 * writer of that property and hands them to `TweenValue` with the end value and the time. Whole
 * properties share one template, while a single axis needs a writer of its own.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// `Value` is deduced from the getter, the setter and `end` together, so all three must use exactly
// the same type; a setter taking a const reference would not match.
template <class Target, class Value>
Tween TweenProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value end,
                    float seconds) {
  return TweenValue(
      target, [&target, get] { return (target.*get)(); },
      [&target, set](Value value) { (target.*set)(value); }, end, seconds);
}

}  // namespace

Tween MoveAnchoredTo(RectTransform& rectangle, Vec2 position, float seconds) {
  return TweenProperty(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                       position, seconds);
}

Tween MoveAnchoredTo(RectTransform& rectangle, Axis axis, float coordinate, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  // Reads the position afresh at every write and replaces one coordinate, so the other can move
  // meanwhile: at (3, 7), writing x as 5 gives (5, 7).
  const auto write = [&rectangle, index](float value) {
    Vec2 position = rectangle.AnchoredPosition();
    position[index] = value;
    rectangle.SetAnchoredPosition(position);
  };
  return TweenValue(
      rectangle, [&rectangle, index] { return rectangle.AnchoredPosition()[index]; }, write, coordinate,
      seconds);
}

Tween SizeDeltaTo(RectTransform& rectangle, Vec2 sizeDelta, float seconds) {
  return TweenProperty(rectangle, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta,
                       seconds);
}

Tween TintTo(Graphic& graphic, Color tint, float seconds) {
  return TweenProperty(graphic, &Graphic::Tint, &Graphic::SetTint, tint, seconds);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween FillTo(Image& image, float amount, float seconds) {
  return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace engine
