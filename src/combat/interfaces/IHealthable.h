#pragma once

namespace game {

/// What a health bar reads each frame.
class IHealthable {
 public:
  virtual ~IHealthable() = default;

  /// The share of health that is left; below 0 after a killing hit.
  virtual float CurrentHealthFactor() const = 0;
  virtual float MaxHealthPoints() const = 0;
  virtual bool IsAlive() const = 0;
};

}  // namespace game
