#pragma once

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// What a health bar reads each frame.
class IHealthable {
 public:
  virtual ~IHealthable() = default;

  /// The share of health that is left; below 0 after a killing hit.
  virtual float CurrentHealthFactor() const = 0;
  virtual float MaxHealthPoints() const = 0;
  virtual bool IsAlive() const = 0;
  /// Wakes the frames of `watcher` (see `Component::WakeFrames`) whenever the health, its maximum or the
  /// life changes, so that a watcher may rest while none does. False where that is not told.
  virtual bool WakeOnHealthChange(engine::Component& /*watcher*/) { return false; }
};

}  // namespace game
