#pragma once

// Tweens of the interface. Each has the component as its target.

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween MoveAnchoredTo(RectTransform& rectangle, Vec2 position, float seconds);
Tween MoveAnchoredTo(RectTransform& rectangle, Axis axis, float coordinate, float seconds);
Tween SizeDeltaTo(RectTransform& rectangle, Vec2 sizeDelta, float seconds);
Tween TintTo(Graphic& graphic, Color tint, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FillTo(Image& image, float amount, float seconds);

}  // namespace engine
