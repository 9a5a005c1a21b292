/*
 * Turns a target's name into a screen point and plays a finger there through the game's input.
 * Each press, move and release is set first and followed by a frame, in which the game can react
 * to it. `Tap` waits for the target, has `PointOf` find it or explain why not, then presses and
 * releases.
 */
#include "playtest/driver/Touches.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "foundation/buttons/CustomButton.h"
#include "playtest/driver/Driver.h"

namespace playtest {
namespace {

using engine::EventSystem;
using engine::Input;
using engine::InterfaceProbe;
using engine::Vec2;

constexpr int DRAG_FRAMES = 12;
constexpr float LONGEST_ARRIVAL_SECONDS = 1;

/// Whether it is, or lies in, a button that is still popping in and so takes no click yet.
bool IsArriving(const engine::SeenElement& element) {
  const auto* button = element.object->GetComponentInParents<game::CustomButton>();
  return button && button->IsShow() && !button->IsLocked() && !button->GetButton().IsEnabled();
}

void Press(Driver& driver, Vec2 point) {
  // A paused game runs no frames, so the press would go unseen.
  if (driver.Game().IsPaused()) throw Failure("the game is paused");
  Input::PressPointer(FINGER, point);
  driver.Step();
}

void Release(Driver& driver, Vec2 point) {
  Input::ReleasePointer(FINGER, point);
  driver.Step();
}

}  // namespace

Vec2 PointOf(Driver& driver, std::string_view target) {
  driver.Game();
  // Comes before the search, because a reflex may close what covers the target or change what is
  // on screen.
  driver.RunReflexes();
  const auto element = InterfaceProbe::Find(target);
  if (!element) throw Failure("nothing visible matches \"{}\"", target);
  if (!EventSystem::IsInputOn()) throw Failure("input is locked");
  if (const auto point = InterfaceProbe::ReachablePoint(*element)) return *point;

  // Only words the failure: whatever takes a touch at the target's centre is named as the cover.
  const engine::SceneObject* cover = EventSystem::HitAt(element->shownRect.Centre());
  if (!cover) throw Failure("{} takes no touch", element->object->Path());
  throw Failure("{} is covered by {}", element->object->Path(), cover->Path());
}

bool CanTouch(std::string_view target) {
  if (!EventSystem::IsInputOn()) return false;
  const auto element = InterfaceProbe::Find(target);
  return element && !IsArriving(*element) && InterfaceProbe::ReachablePoint(*element);
}

void Tap(Driver& driver, std::string_view target) {
  driver.Game();
  // The result is not needed: a missing target ends the wait at once, and `PointOf` then reports
  // what is wrong.
  driver.WaitUntil(LONGEST_ARRIVAL_SECONDS, [target] {
    const auto element = InterfaceProbe::Find(target);
    return !element || !IsArriving(*element);
  });
  TapAt(driver, PointOf(driver, target));
}

void TapAt(Driver& driver, Vec2 point) {
  Press(driver, point);
  Release(driver, point);
}

void DragBetween(Driver& driver, Vec2 from, Vec2 to, float holdSeconds) {
  Press(driver, from);
  for (int frame = 1; frame <= DRAG_FRAMES; frame++) {
    // Equal steps that end exactly on `to`: frame 3 of 12 is a quarter of the way.
    Input::MovePointer(FINGER, from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES));
    driver.Step();
  }
  for (float held = 0; held < holdSeconds; held += engine::Time::NOMINAL_FRAME) driver.Step();
  Release(driver, to);
}

}  // namespace playtest
