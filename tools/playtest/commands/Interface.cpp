// Touching, typing, and what the interface shows.

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "playtest/checks/Legibility.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using engine::Input;
using engine::InterfaceProbe;
using engine::Key;
using engine::Vec2;

/// Long enough for a scroll view to lose its speed, so that a drag moves it by just what was asked.
constexpr float DRAG_REST_SECONDS = 0.25f;

// Compares both names in lower case, so the case used in a scenario does not matter. A name that
// matches no key fails the command instead of pressing nothing.
Key KeyNamed(const std::string& name) {
  for (const Key key : engine::ValuesOf<Key>()) {
    if (engine::ToLower(engine::NameOf(key)) == engine::ToLower(name)) return key;
  }
  throw Failure("there is no key \"{}\"", name);
}

const Command TAP("tap", "TARGET", [](Driver& driver, Words& words) { Tap(driver, words.Phrase()); });

// The target is read as a single word, because two numbers still have to follow it.
const Command DRAG("drag", "TARGET DX DY", [](Driver& driver, Words& words) {
  const std::string target = words.Next();
  // Braces evaluate from left to right, so the first number is surely the horizontal part.
  const Vec2 way{words.Number(), words.Number()};
  const Vec2 from = PointOf(driver, target);
  // The way is given in canvas pixels and the touch moves in screen pixels. At 2 screen pixels to
  // the unit, a way of 100 0 ends 200 pixels to the right.
  DragBetween(driver, from, from + way * InterfaceProbe::PixelsPerUnit(), DRAG_REST_SECONDS);
});

const Command KEY("key", "NAME", [](Driver& driver, Words& words) {
  const Key key = KeyNamed(words.Next());
  driver.Game();
  // Press and release each get a step of their own. Without the step between them, both would
  // reach the game before the same frame, which might never see the key held.
  Input::PressKey(key);
  driver.Step();
  Input::ReleaseKey(key);
  driver.Step();
});

const Command TYPE("type", "TEXT", [](Driver& driver, Words& words) {
  driver.Game();
  Input::TypeText(words.Phrase());
  driver.Step();
});

/// In canvas pixels. Windows fit themselves as they are made, so it belongs before the start.
const Command NOTCH("notch", "TOP BOTTOM", [](Driver& driver, Words& words) {
  // The two declarations run in order, so the first number is the top margin and the second the
  // bottom one.
  const Vec2 top(0, words.Number()), bottom(0, words.Number());
  // The margins are captured by copy, because the preparation can run after this command has
  // returned. The scale is read inside it, so it is the one in force at that moment.
  driver.SetPreparation("notch", [=](Driver&) {
    const float scale = InterfaceProbe::PixelsPerUnit();
    // The corners are the lowest and the highest point of the safe area, with y growing upwards.
    // At scale 2 on a screen 1920 high, margins of 50 and 20 leave the heights from 40 to 1820.
    engine::Screen::SetSafeArea({bottom * scale, engine::Screen::Size() - top * scale});
  });
});

// Leaves a watch in place, whereas `legible` looks once, at the moment it is asked.
const Command PROOFREAD("proofread", "",
                        [](Driver& driver, Words&) { driver.SetWatch("proofread", Proofreader()); });

/// With a target, only what is found the matter with it counts.
const Condition LEGIBLE("legible", "[TARGET]", [](Driver& driver, Words& words) {
  driver.Game();
  std::vector<std::string> flaws = FlawsOnScreen();
  if (!words.IsAtEnd()) {
    const auto element = InterfaceProbe::Find(words.Phrase());
    // A missing target makes the condition false rather than failing the scenario with an error.
    if (!element) return Finding{false, "nothing visible matches"};
    const std::string path = element->object->Path();
    // Flaws are plain text, so they are matched by the path they mention. A flaw that names a
    // longer path containing this one, such as that of a child, stays in as well.
    std::erase_if(flaws, [&](const std::string& flaw) { return flaw.find(path) == std::string::npos; });
  }
  return Finding{flaws.empty(), flaws.empty() ? "all is legible" : fmt::to_string(fmt::join(flaws, "; "))};
});

const Condition VISIBLE("visible", "TARGET", [](Driver& driver, Words& words) {
  driver.Game();
  const auto element = InterfaceProbe::Find(words.Phrase());
  return Finding{element.has_value(),
                 element ? element->object->Path() + " is visible" : "nothing visible matches"};
});

// Asks for more than `visible`: an element on screen still fails this when something covers it or
// input is locked.
const Condition TOUCHABLE("touchable", "TARGET", [](Driver& driver, Words& words) {
  driver.Game();
  const bool holds = CanTouch(words.Phrase());
  return Finding{holds, holds ? "a touch reaches it" : "it is hidden or covered, or input is locked"};
});

// Singles out the one cause that `touchable` reports together with hidden and covered targets.
const Condition UNLOCKED("unlocked", "", [](Driver& driver, Words&) {
  driver.Game();
  const bool isOn = engine::EventSystem::IsInputOn();
  return Finding{isOn, isOn ? "input is unlocked" : "input is locked"};
});

}  // namespace
}  // namespace playtest
