/*
 * Sets anchors from the safe area, and swaps the canvas's reference resolution on screens of a
 * tablet's shape.
 */
#include "foundation/screen/ScreenFitting.h"

#include "engine/ui/Canvas.h"

namespace game {
namespace {

/// How far below the normal ratio a screen may be and still count as a phone's.
constexpr float ACCURACY = 0.3f;

}  // namespace

STEELHOLD_REGISTER(SafeArea)

void SafeArea::WhenCreated() {
  const Rect safe = Screen::SafeArea();
  // Dividing pixels by the screen's size gives anchors from 0 to 1: a safe top edge at 2300 of
  // 2400 gives 0.958. An axis that is switched off spans the whole screen.
  const Vec2 min = safe.min * Vec2(scaleX.minValue, scaleY.minValue) / Screen::Size();
  const Vec2 max = safe.max * Vec2(scaleX.maxValue, scaleY.maxValue) / Screen::Size();
  Rectangle().SetAnchors({isSafeAreaX ? min.x : 0, isSafeAreaY ? min.y : 0},
                         {isSafeAreaX ? max.x : 1, isSafeAreaY ? max.y : 1});
}

STEELHOLD_REGISTER(TabletCanvasScaler)

void TabletCanvasScaler::Validate(Validator& validator) const {
  validator.Require(GetComponent<Canvas>(), "a TabletCanvasScaler needs a Canvas on its object");
}

void TabletCanvasScaler::WhenCreated() {
  // The limit is 1.78 - 0.3 = 1.48, so a 4:3 tablet (1.33) passes and a 16:10 screen (1.6) does
  // not.
  if (Screen::Size().y / Screen::Size().x < NORMAL_RESOLUTION - ACCURACY) {
    GetComponent<Canvas>()->SetReferenceResolution(tabletResolution);
    *isTablet = true;
  }
  Canvas::UpdateAll();
}

}  // namespace game
