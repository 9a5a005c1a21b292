#pragma once

// A finger on the screen. Every touch goes through the game's own input and hit testing, and takes the frames
// that a quick finger would. Points are screen pixels, y up.

#include <string_view>

#include "engine/core/Math.h"

namespace playtest {

class Driver;

inline constexpr int FINGER = 0;

/// Where a touch reaches a target: an object's name, the end of its path, or `text:WORDS`. Throws a `Failure`
/// when it does not show, input is locked, or something else would take the touch.
engine::Vec2 PointOf(Driver& driver, std::string_view target);
/// Whether `PointOf` would succeed, on something that has finished popping in.
bool CanTouch(std::string_view target);

/// Like a player, it lets a button finish popping in first.
void Tap(Driver& driver, std::string_view target);
void TapAt(Driver& driver, engine::Vec2 point);
/// Rests at `to` for `holdSeconds` before letting go; with no rest it is a flick.
void DragBetween(Driver& driver, engine::Vec2 from, engine::Vec2 to, float holdSeconds);

}  // namespace playtest
