#include "playtest/bot/Thumb.h"

#include "combat/input/Joystick.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"

namespace playtest {
namespace {

using engine::Input;
using game::Joystick;

/// A share of the stick's radius. Beyond the rim, the ring would be pulled along.
constexpr float REACH = 0.9f;

}  // namespace

void Thumb::Steer(engine::Vec3 direction) {
  if (!Joystick::IsInstanceExist()) return;
  // The game lets go of the stick by itself when a window opens.
  if (!Joystick::Instance().IsInputActive()) Lift();
  if (!origin && !TryPress()) return;
  const engine::Vec2 push = engine::Normalized(engine::Vec2(direction.x, direction.z));
  Input::MovePointer(FINGER, *origin + push * Joystick::Instance().ScreenRadius() * REACH);
}

bool Thumb::TryPress() {
  const auto stick = engine::InterfaceProbe::Find(Joystick::Instance().Object().Path());
  if (stick && engine::EventSystem::IsInputOn()) origin = engine::InterfaceProbe::ReachablePoint(*stick);
  if (!origin) return false;
  Input::PressPointer(FINGER, *origin);
  driver.Step();
  return true;
}

void Thumb::Lift() {
  if (!origin) return;
  Input::ReleasePointer(FINGER, *std::exchange(origin, {}));
  driver.Step();
}

}  // namespace playtest
