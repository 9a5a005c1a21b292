#pragma once

// Components that turn their object.

#include "engine/render/MeshRenderer.h"
#include "foundation/Prelude.h"

namespace game {

/// Spins its object about its own axes. An object that only shows a mesh, with no children and nothing else
/// on it, is spun where the mesh is drawn and keeps its pose until the rotator is disabled, which then sets
/// the rotation that was shown: nothing is written each frame. Whether that is so is found when it is
/// enabled.
class ObjectRotator : public Component {
 protected:
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  /// The one renderer on a childless object that holds nothing besides.
  MeshRenderer* LoneRenderer() const;

  /// Degrees a second of game time.
  Vec3 rotateVector = ZERO;

  /// What spins the mesh while this is enabled, if anything does.
  Ref<MeshRenderer> drawnSpin;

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
