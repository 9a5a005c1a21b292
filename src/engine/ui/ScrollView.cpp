/*
 * Scrolls by moving the local position of `content`, so the pose itself is the scroll state. A
 * drag sets that position from the pointer, while AfterFrame derives a velocity from how far the
 * content got. Once the drag ends, Coast goes on with that velocity, slows it, and draws content
 * that is past an end back. Drags, coasting and the wheel all take their range from Travel and
 * write through MoveTo, which drops an axis that is switched off.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates are per second, and lengths in canvas units.
constexpr float FRICTION = 2.2f;
constexpr float OVERSHOOT_FRICTION = 35;
constexpr float SPRING = 14;
constexpr float VELOCITY_TRACKING = 20;
constexpr float STOPPING_SPEED = 10;
constexpr float SNAP_DISTANCE = 0.1f;
constexpr float WHEEL_NOTCH = 140;

/// The further a finger pulls past the end, the less the content follows.
float Stretched(float overshoot, float viewLength) {
  constexpr float GIVE = 0.55f;
  // The result keeps the sign of the pull and stays short of one view length: in a view of 400, a
  // pull of 100 gives 55 / (1 + 55 / 400), about 48.
  return viewLength > 0 ? overshoot * GIVE / (1 + std::abs(overshoot) * GIVE / viewLength) : 0;
}

}  // namespace

STEELHOLD_REGISTER(ScrollView)

Rect ScrollView::Travel() const {
  const Rect view = Viewport().LocalRect(), shown = content->LocalRect();
  Rect travel{view.max - shown.max, view.min - shown.min};
  for (const int axis : {0, 1}) {
    // For content smaller than the view the ends come out swapped. Both then become one place,
    // with the pivot at its own fraction of the view: a pivot y of 1 rests at the top. This keeps
    // min <= max, which the clamps rely on.
    if (travel.min[axis] <= travel.max[axis]) continue;
    travel.min[axis] = travel.max[axis] = view.min[axis] + view.Size()[axis] * content->Pivot()[axis];
  }
  return travel;
}

Vec2 ScrollView::Position() const { return content->Object().LocalPosition(); }

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = Position();
  const Vec2 next(horizontal ? position.x : now.x, vertical ? position.y : now.y);
  if (next != now) content->Object().SetLocalPosition({next, content->Object().LocalPosition().z});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  Vec2 position(0, 1);
  for (const int axis : {0, 1}) {
    if (travel.Size()[axis] > 0) position[axis] = (travel.max[axis] - Position()[axis]) / travel.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalized(int axis, float position) {
  // Travel depends on sizes that the layout sets, so the layout is brought up to date first.
  LayoutRule::Rebuild(Object());
  const Rect travel = Travel();
  Vec2 target = Position();
  target[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  velocity[axis] = 0;
  MoveTo(target);
}

void ScrollView::WhenDisabled() {
  // With a pointer still held here, AfterFrame would not coast after the view is enabled again.
  draggingPointer.reset();
  StopMovement();
}

void ScrollView::AfterFrame() {
  const float seconds = Time::RealDelta();
  // A finger catches the content also when it lands on a button, which takes the press.
  if (Input::WasPointerPressed() && Viewport().ContainsScreenPoint(Input::PointerPosition())) StopMovement();
  if (!draggingPointer) {
    Coast(seconds);
  } else if (seconds > 0) {
    // At 1/60 s this goes a third of the way to the newest measurement, which evens out jerky
    // frames. It needs the position of the frame before, so `lastPosition` is replaced only
    // afterwards.
    velocity = Lerp(velocity, (Position() - lastPosition) / seconds, VELOCITY_TRACKING * seconds);
  }
  if (std::exchange(lastPosition, Position()) != Position()) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const Rect travel = Travel();
  Vec2 position = Position() + velocity * seconds;
  for (const int axis : {0, 1}) {
    const float inside = Clamp(position[axis], travel.min[axis], travel.max[axis]);
    const float overshoot = position[axis] - inside;
    velocity[axis] *= std::exp(-(overshoot == 0 ? FRICTION : OVERSHOOT_FRICTION) * seconds);
    if (std::abs(velocity[axis]) < STOPPING_SPEED) velocity[axis] = 0;
    // The exponential makes the return independent of the frame rate: at 1/60 s about 79% of the
    // overshoot is left.
    position[axis] =
        inside + (std::abs(overshoot) < SNAP_DISTANCE ? 0 : overshoot * std::exp(-SPRING * seconds));
  }
  MoveTo(position);
}

void ScrollView::WhenDragBegan(const PointerEvent& pointer) {
  // Taken from before this event's movement, so that the first stretch of the drag is not lost.
  const auto point = Viewport().ScreenToLocal(pointer.position - pointer.delta);
  if (draggingPointer || !point) return;
  draggingPointer = pointer.pointerId;
  grip = Position() - *point;
  StopMovement();
}

void ScrollView::WhenDragged(const PointerEvent& pointer) {
  const auto point = Viewport().ScreenToLocal(pointer.position);
  if (draggingPointer != pointer.pointerId || !point) return;
  const Rect travel = Travel();
  const Vec2 wanted = grip + *point, inside = glm::clamp(wanted, travel.min, travel.max);
  const Vec2 view = Viewport().Size();
  MoveTo(inside + Vec2(Stretched(wanted.x - inside.x, view.x), Stretched(wanted.y - inside.y, view.y)));
}

void ScrollView::WhenDragEnded(const PointerEvent& pointer) {
  if (draggingPointer == pointer.pointerId) draggingPointer.reset();
}

void ScrollView::WhenScrolled(const PointerEvent& pointer) {
  const Rect travel = Travel();
  // Without vertical scrolling, the wheel's y moves the content sideways too.
  const Vec2 notches(vertical ? -pointer.scroll.x : pointer.scroll.y - pointer.scroll.x, -pointer.scroll.y);
  StopMovement();
  MoveTo(glm::clamp(Position() + notches * WHEEL_NOTCH, travel.min, travel.max));
}

void ScrollView::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(content && content->ParentRect(), "needs content that lies in a viewport");
}

}  // namespace engine
