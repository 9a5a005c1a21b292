#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

// clang-format off
STEELHOLD_ENUM(Key, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
               A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
               Digit1, Digit2, LeftShift, F12);
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. A touch is `Began` for one frame and `Ended` in a later one, however short.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int id = 0;
  Vec2 position;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
};

/// The fingers and keys as they stand in this frame, whatever the interface makes of them. The mouse is a
/// finger. Positions are pixels of the `Screen`, y up. What the host or a script feeds in shows from the
/// next frame on.
class Input {
 public:
  /// Oldest first.
  static const std::vector<Touch>& Touches();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  /// Of the oldest touch; with none, where the pointer was last.
  static Vec2 PointerPosition();
  /// In notches, positive away from the player.
  static Vec2 WheelDelta();

  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  /// This frame's presses in order, repeats included.
  static const std::vector<Key>& PressedKeys();
  /// UTF-8.
  static const std::string& TypedText();

  /// Whether a text input has the focus, so the host should offer a keyboard.
  static bool IsTextWanted();
  static void SetTextWanted(bool isWanted);

  // ---- For the host and scripts

  static void PressPointer(int id, Vec2 position);
  /// Ignored for a pointer that is not down.
  static void MovePointer(int id, Vec2 position);
  static void ReleasePointer(int id, Vec2 position);
  static void TurnWheel(Vec2 position, Vec2 notches);
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void TypeText(std::string_view text);
  /// Lets go of every finger and key without a click, as when the window loses the focus.
  static void CancelAll();
};

}  // namespace engine
