/*
 * Collects what the host feeds in and turns it into the state of one frame when `BeginFrame` runs
 * in the input phase. Pointer reports wait in a queue and are applied in order, while key presses,
 * text and wheel turns gather in `comingStrokes` until they become `strokes`. Held keys and the
 * wish for text change at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Global.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

struct PointerReport {
  int id;
  Vec2 position;
  TouchPhase phase;
};

/// What counts for one frame only.
struct Strokes {
  std::vector<Key> keys;
  std::string text;
  Vec2 wheel;
};

struct Devices {
  Touch* FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
  }

  /// False when the report must wait for the next frame, so that no phase of a touch goes unseen.
  bool Apply(const PointerReport& report) {
    Touch* touch = FindTouch(report.id);
    // A press and release queued together thus show as `Began` in one frame and `Ended` in the
    // next.
    if (touch && (touch->IsOver() || touch->phase == TouchPhase::Began)) return false;
    if (touch) {
      // Several moves in one frame add up.
      touch->delta += report.position - touch->position;
      touch->position = report.position;
      // A second press of a pointer that is already down counts as a move.
      touch->phase = report.phase == TouchPhase::Began ? TouchPhase::Moved : report.phase;
    } else if (report.phase == TouchPhase::Began) {
      touches.push_back({.id = report.id, .position = report.position});
    }
    // A move or release without a touch is used up without effect.
    return true;
  }

  void BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Must come before the reports: a touch left at `Began` would refuse every later one.
    for (Touch& touch : touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};

    auto next = reports.begin();
    while (next != reports.end() && Apply(*next)) ++next;
    // Everything behind the first refused report waits too, other pointers' included, which keeps
    // the order of events.
    reports.erase(reports.begin(), next);

    if (!touches.empty()) pointerPosition = touches.front().position;
    strokes = std::exchange(comingStrokes, {});
  }

  std::vector<PointerReport> reports;
  std::vector<Touch> touches;
  Vec2 pointerPosition;
  Strokes strokes, comingStrokes;
  std::set<Key> heldKeys;
  bool isTextWanted = false;
};

Global<Devices> devices;

const FrameTask READ_DEVICES(Phase::Input, [] { devices->BeginFrame(); });

bool HasTouchIn(TouchPhase phase) {
  return std::ranges::find(devices->touches, phase, &Touch::phase) != devices->touches.end();
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return devices->touches; }
// With no touches `all_of` is true, so nothing is held.
bool Input::IsPointerHeld() { return !std::ranges::all_of(devices->touches, &Touch::IsOver); }
bool Input::WasPointerPressed() { return HasTouchIn(TouchPhase::Began); }
Vec2 Input::PointerPosition() { return devices->pointerPosition; }
Vec2 Input::WheelDelta() { return devices->strokes.wheel; }

bool Input::IsKeyHeld(Key key) { return devices->heldKeys.contains(key); }
bool Input::WasKeyPressed(Key key) { return std::ranges::count(PressedKeys(), key) > 0; }
const std::vector<Key>& Input::PressedKeys() { return devices->strokes.keys; }
const std::string& Input::TypedText() { return devices->strokes.text; }
bool Input::IsTextWanted() { return devices->isTextWanted; }
void Input::SetTextWanted(bool isWanted) { devices->isTextWanted = isWanted; }

void Input::PressPointer(int id, Vec2 position) {
  devices->reports.push_back({id, position, TouchPhase::Began});
}
void Input::MovePointer(int id, Vec2 position) {
  devices->reports.push_back({id, position, TouchPhase::Moved});
}
void Input::ReleasePointer(int id, Vec2 position) {
  devices->reports.push_back({id, position, TouchPhase::Ended});
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
  devices->pointerPosition = position;
  devices->comingStrokes.wheel += notches;
}

void Input::PressKey(Key key) {
  devices->heldKeys.insert(key);
  devices->comingStrokes.keys.push_back(key);
}

void Input::ReleaseKey(Key key) { devices->heldKeys.erase(key); }
void Input::TypeText(std::string_view text) { devices->comingStrokes.text += text; }

void Input::CancelAll() {
  devices->heldKeys.clear();
  // Presses still waiting never begin. Touches already shown get a cancelling report, and one that
  // is over by then is erased before its report is read.
  devices->reports.clear();
  for (const Touch& touch : devices->touches) {
    devices->reports.push_back({touch.id, touch.position, TouchPhase::Cancelled});
  }
}

}  // namespace engine
