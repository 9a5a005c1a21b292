// Touching, typing, and what the interface shows.

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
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

Key KeyNamed(const std::string& name) {
  for (const Key key : engine::ValuesOf<Key>()) {
    if (engine::ToLower(engine::NameOf(key)) == engine::ToLower(name)) return key;
  }
  throw Failure("there is no key \"{}\"", name);
}

const Command TAP("tap", "TARGET", [](Driver& driver, Words& words) { Tap(driver, words.Phrase()); });

const Command DRAG("drag", "TARGET DX DY", [](Driver& driver, Words& words) {
  const std::string target = words.Next();
  const Vec2 way{words.Number(), words.Number()};
  const Vec2 from = PointOf(driver, target);
  DragBetween(driver, from, from + way * InterfaceProbe::PixelsPerUnit(), DRAG_REST_SECONDS);
});

const Command KEY("key", "NAME", [](Driver& driver, Words& words) {
  const Key key = KeyNamed(words.Next());
  driver.Game();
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

const Condition VISIBLE("visible", "TARGET", [](Driver& driver, Words& words) {
  driver.Game();
  const auto element = InterfaceProbe::Find(words.Phrase());
  return Finding{element.has_value(),
                 element ? element->object->Path() + " is visible" : "nothing visible matches"};
});

const Condition TOUCHABLE("touchable", "TARGET", [](Driver& driver, Words& words) {
  driver.Game();
  const bool holds = CanTouch(words.Phrase());
  return Finding{holds, holds ? "a touch reaches it" : "it is hidden or covered, or input is locked"};
});

const Condition UNLOCKED("unlocked", "", [](Driver& driver, Words&) {
  driver.Game();
  const bool isOn = engine::EventSystem::IsInputOn();
  return Finding{isOn, isOn ? "input is unlocked" : "input is locked"};
});

}  // namespace
}  // namespace playtest
