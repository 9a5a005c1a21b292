#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

STEELHOLD_ENUM(AxisOptions, Both, Horizontal, Vertical);

/// An on-screen stick: a handle within a ring, on a rectangle that takes touches. Outside a canvas it logs
/// an error and works on as well as it can.
class Joystick : public Singleton<Joystick> {
 public:
  /// Lets go of the level's stick, if there is one, as if the finger had lifted.
  static void ReleaseCurrent();
  /// The release, by a finger or from code. A finger that stays down steers nothing until it touches anew.
  virtual void OnPointerUp();

  /// Each -1..1; together no longer than 1 unless they snap.
  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  bool IsInputActive() const { return isInputActive; }
  /// How many screen pixels a finger travels for full input.
  Vec2 ScreenRadius() const;

  float HandleRange() const { return handleRange; }
  void SetHandleRange(float range) { handleRange = std::abs(range); }
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float zone) { deadZone = std::abs(zone); }
  game::AxisOptions AxisOptions() const { return axisOptions; }
  bool SnapX() const { return snapX; }
  void SetSnapX(bool snaps) { snapX = snaps; }
  bool SnapY() const { return snapY; }
  void SetSnapY(bool snaps) { snapY = snaps; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void WhenPointerDown(const PointerEvent& pointer) override;
  void WhenDragged(const PointerEvent& pointer) override;
  void WhenPointerUp(const PointerEvent&) override { OnPointerUp(); }

  /// Applies the dead zone and the rim to `input`. `radius` is the ring's, in canvas units.
  virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

  /// The ring, and the handle that is its child.
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  Vec2 input{0, 0};

 private:
  void FormatInput();
  float SnapFloat(float value, game::AxisOptions snapAxis) const;

  /// How far the handle travels, in radii of the ring.
  float handleRange = 1;
  float deadZone = 0;
  game::AxisOptions axisOptions = game::AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;

  Ref<Canvas> canvas;
  bool isInputActive = false;

  STEELHOLD_FIELDS(Joystick, Singleton, handleRange, deadZone, axisOptions, snapX, snapY, background, handle)
};

/// The stick of a level. It is invisible until touched, appears under the finger and is pulled along by a
/// finger that leaves its rim. While held it raises its direction once per physics step, also a zero one.
class FloatingJoystick : public Joystick {
 public:
  static inline GlobalEvent<Vec2> OnJoystickStatic;
  static inline GlobalEvent<> OnJoystickFinish;
  /// Raised in place of `OnJoystickStatic` when `isStaticEvent` is off.
  Event<Vec2> OnJoystick;

  void OnPointerUp() override;

 protected:
  void WhenLoaded() override;
  void WhenStarted() override;
  void EachPhysicsStep() override;
  void WhenPointerDown(const PointerEvent& pointer) override;

  void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

 private:
  void ShowImages(bool isShown);

  /// The ring stays where the finger came down.
  bool isCenterStatic = false;
  /// Unless listed, the images of the ring and the handle.
  std::vector<Ref<Image>> joystickImages;
  bool isStaticEvent = true;

  Vec2 initialAnchoredPosition{0, 0};

  STEELHOLD_FIELDS(FloatingJoystick, Joystick, isCenterStatic, joystickImages, isStaticEvent)
};

}  // namespace game
