/*
 * Turns a finger's offset from a ring into a direction, and moves the handle to match. A press
 * marks the stick active and is then treated as a drag; each drag is scaled by the ring's radius,
 * limited to the allowed axes, and passed through the dead zone and the rim. The floating kind
 * adds showing, moving and hiding the ring, and raises the direction in physics steps until
 * release.
 */
#include "combat/input/Joystick.h"

#include "engine/input/PointerEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr Vec2 MIDDLE{0.5f, 0.5f};
/// With snapping, an axis reads 0 while the stick is within this many degrees of the other axis.
constexpr float SNAP_SECTOR = 22.5f;

}  // namespace

STEELHOLD_REGISTER(Joystick)
STEELHOLD_REGISTER(FloatingJoystick)

// ---- Joystick

void Joystick::ReleaseCurrent() {
  if (IsInstanceExist()) Instance().OnPointerUp();
}

void Joystick::Validate(Validator& validator) const {
  validator.Require(background && handle, "a joystick needs a background and a handle");
}

void Joystick::WhenStarted() {
  // Passing the configured values through their own setters makes negative ones positive.
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  canvas = GetComponentInParents<Canvas>();
  if (!canvas) LogError("The Joystick is not placed inside a canvas");
  background->SetPivot(MIDDLE);
  handle->SetAnchors(MIDDLE, MIDDLE);
  handle->SetPivot(MIDDLE);
  handle->SetAnchoredPosition({0, 0});
}

Vec2 Joystick::ScreenRadius() const {
  // Half the ring's size in canvas units, turned into pixels: a size of 200 at scale 1.5 gives
  // 150.
  return background->Size() * 0.5f * (canvas ? canvas->ScaleFactor() : 1);
}

void Joystick::WhenPointerDown(const PointerEvent& pointer) {
  // Must come first, since `WhenDragged` ignores a stick that is not active.
  isInputActive = true;
  WhenDragged(pointer);
}

void Joystick::WhenDragged(const PointerEvent& pointer) {
  if (!isInputActive) return;
  const Vec2 radius = background->Size() * 0.5f;
  // With a radius of 150 pixels, a finger 75 to the right of the centre gives 0.5.
  input = (pointer.position - background->LocalToScreen({0, 0})) / ScreenRadius();
  FormatInput();
  // Measured after `FormatInput`, so movement along a locked axis counts neither for the dead zone
  // nor for the rim.
  HandleInput(Length(input), Normalized(input), radius);
  handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp() {
  input = {0, 0};
  handle->SetAnchoredPosition({0, 0});
  isInputActive = false;
}

void Joystick::FormatInput() {
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
  if (magnitude <= deadZone) {
    input = {0, 0};
  } else if (magnitude > 1) {
    input = normalised;
  }
}

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }

float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

float Joystick::SnapFloat(float value, game::AxisOptions snapAxis) const {
  const float across = snapAxis == AxisOptions::Horizontal ? input.y : input.x;
  // For input (0.9, 0.2), x lies about 77 degrees from the y axis and snaps to 1, while y lies
  // about 13 degrees from the x axis and reads 0. A centred stick gives 0 degrees and so reads 0.
  const float angleFromOtherAxis = Degrees(std::atan2(std::abs(value), std::abs(across)));
  return angleFromOtherAxis < SNAP_SECTOR ? 0 : std::copysign(1.0f, value);
}

// ---- FloatingJoystick

void FloatingJoystick::WhenLoaded() {
  if (joystickImages.empty() && background) joystickImages = background->GetComponentsInChildren<Image>();
}

void FloatingJoystick::WhenStarted() {
  Joystick::WhenStarted();
  initialAnchoredPosition = background->AnchoredPosition();
  ShowImages(false);
}

void FloatingJoystick::EachPhysicsStep() {
  if (!IsInputActive()) return;
  if (isStaticEvent) {
    OnJoystickStatic.Raise(Direction());
  } else {
    OnJoystick.Raise(Direction());
  }
}

void FloatingJoystick::WhenPointerDown(const PointerEvent& pointer) {
  // The ring moves before the base handles the press, so that the offset is measured from its new
  // place.
  background->SetScreenPosition(pointer.position);
  ShowImages(true);
  Joystick::WhenPointerDown(pointer);
}

void FloatingJoystick::OnPointerUp() {
  background->SetAnchoredPosition(initialAnchoredPosition);
  ShowImages(false);
  // Clears the input first, so listeners to the finish event find the stick at rest.
  Joystick::OnPointerUp();
  OnJoystickFinish.Raise();
}

void FloatingJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
  Joystick::HandleInput(magnitude, normalised, radius);
  if (magnitude <= 1 || isCenterStatic) return;
  // `input` is already cut to length 1 here, so it serves as the direction. At magnitude 1.5 and
  // radius 100 the ring moves 50 units after the finger.
  background->SetAnchoredPosition(background->AnchoredPosition() + (magnitude - 1) * input * radius);
}

void FloatingJoystick::ShowImages(bool isShown) {
  for (const auto& image : joystickImages) image->SetEnabled(isShown);
}

}  // namespace game
