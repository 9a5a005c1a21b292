#pragma once

// Components that turn their object.

#include "foundation/Prelude.h"

namespace game {

/// Spins its object about its own axes.
class ObjectRotator : public Component {
 protected:
  void EachFrame() override;

 private:
  /// Degrees a second of game time.
  Vec3 rotateVector = ZERO;

  /// The turn of the last frame's length, which is most often this frame's too.
  float turnDelta = 0;
  Quat turn = NO_ROTATION;

  STEELHOLD_FIELDS(ObjectRotator, Component, rotateVector)
};

/// Runs its object's world angles on from where they were when it was enabled, however its parent turns.
class LoopRotation : public Component {
 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  /// Degrees a second of game time.
  Vec3 rotateSpeed = ZERO;

  Vec3 eulerRotation = ZERO;

  STEELHOLD_FIELDS(LoopRotation, Component, rotateSpeed)
};

/// Turns its object about a centre that is not its origin.
class ObjectCenterOffset : public Component {
 public:
  /// In the object's own space.
  Vec3 CenterOffset() const { return centerOffset; }
  /// `axis` is in the world.
  void RotateAround(float angle, Vec3 axis);

 private:
  Vec3 centerOffset = ZERO;

  STEELHOLD_FIELDS(ObjectCenterOffset, Component, centerOffset)
};

}  // namespace game
