#pragma once

namespace game {

/// Has visuals that are switched off while the camera cannot see them.
class IDisabledByCameraObject {
 public:
  virtual ~IDisabledByCameraObject() = default;

  virtual void Disable() = 0;
  virtual void Enable() = 0;
};

}  // namespace game
