#pragma once

namespace game {

/// Is told when it enters and leaves the patch of the level that the camera sees.
class ITriggeredByCameraBounds {
 public:
  virtual ~ITriggeredByCameraBounds() = default;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual bool IsEntered() const = 0;
};

}  // namespace game
