#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Moves `content` inside its parent, the viewport, by drags and the wheel, with inertia and elastic ends, on
/// real time. Content that is smaller than the viewport rests where its pivot says. Disable it to hold it
/// still.
class ScrollView : public Widget {
 public:
  /// With the normalised position, in every frame in which the content has moved.
  Event<Vec2> OnValueChanged;

  RectTransform& ContentRect() const { return *content; }
  RectTransform& Viewport() const { return *content->ParentRect(); }

  /// 0..1, with (0, 1) at the left and the top.
  Vec2 NormalizedPosition() const;
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }

  /// Canvas units a second.
  Vec2 Velocity() const { return velocity; }
  void StopMovement() { velocity = {}; }

  bool horizontal = false;
  bool vertical = true;

 protected:
  void WhenDisabled() override;
  void AfterFrame() override;
  void WhenDragBegan(const PointerEvent& pointer) override;
  void WhenDragged(const PointerEvent& pointer) override;
  void WhenDragEnded(const PointerEvent& pointer) override;
  void WhenScrolled(const PointerEvent& pointer) override;
  void Validate(Validator& validator) const override;

 private:
  /// The content's positions at normalised 1 (`min`) and 0 (`max`).
  Rect Travel() const;
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void SetNormalized(int axis, float position);
  void Coast(float seconds);

  Ref<RectTransform> content;

  std::optional<int> draggingPointer;
  /// The content's position less the pointer's, as the drag began.
  Vec2 grip;
  Vec2 velocity;
  Vec2 lastPosition;

  STEELHOLD_FIELDS(ScrollView, Widget, horizontal, vertical, content)
};

}  // namespace engine
