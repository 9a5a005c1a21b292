#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scene's switch for the pointer hooks: they are delivered unless some loaded event system is disabled or
/// inactive. Switching off ends a press in progress with an up and no click. Polling `Input` bypasses it.
///
/// Each kind of event reaches every enabled handler on the nearest object, at or above the one hit, that has
/// one. The pressed element keeps the pointer, and a drag that another object handles cancels its click.
class EventSystem : public Component {
 public:
  static bool IsInputOn();
  /// What a touch at this screen point would hit; null for nothing.
  static SceneObject* HitAt(Vec2 screenPoint);
  /// The nearest object at or above `hit` with an enabled handler of that hook; null for none.
  static SceneObject* HandlerOf(SceneObject* hit, Hook hook);

 protected:
  void WhenCreated() override;

  STEELHOLD_FIELDS(EventSystem, Component)
};

}  // namespace engine
