#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// What the pointer hooks of a component are told. Positions are screen pixels, y up.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  /// Notches of the wheel, for `WhenScrolled`.
  Vec2 scroll;
  /// What lay under the pointer at the press: the handler's object or one below it.
  Ref<SceneObject> hit;
};

}  // namespace engine
