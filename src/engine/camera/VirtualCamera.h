#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Where a camera is and how wide it sees.
struct Shot {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 30;
  /// Metres ahead at which its subject stands; 0 for a shot that has none.
  float subjectDistance = 0;
};

/// How one shot gives way to the next. No duration is a cut.
struct CameraBlend {
  float duration = 0.6f;
  Curve ease = Ease::InOutSine;

  STEELHOLD_RECORD(CameraBlend, duration, ease)
};

/// Shakes the virtual camera on its object.
class CameraNoise : public Component {
 public:
  /// 0 is still.
  float amplitudeGain = 0;
  /// Swings a second.
  float frequency = 14;
  /// Degrees of swing at a gain of 1.
  float degrees = 0.18f;

  STEELHOLD_FIELDS(CameraNoise, Component, amplitudeGain, frequency, degrees)
};

/// A shot that a `CameraBrain` may take. Of those that are active and enabled the highest priority wins, and
/// among equals the one enabled last. With nothing to follow or look at it keeps its object's pose; else the
/// brain moves its object.
class VirtualCamera : public Component {
 public:
  /// The one that should be live, or null.
  static VirtualCamera* Winner();

  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  /// Null when its object has none.
  CameraNoise* Noise() const { return GetComponent<CameraNoise>(); }

  /// Catches up with its targets for that long, and gives the shot without noise.
  Shot Advance(float seconds);
  /// Jumps to its targets at the next frame, as it does when it becomes live.
  void Snap() { trackedPoint.reset(); }

  int priority = 10;
  Ref<SceneObject> follow, lookAt;
  /// From what it follows, along the world's axes.
  Vec3 followOffset{0, 42.9f, -36};
  Vec3 lookAtOffset;
  /// Seconds in which it makes up nine tenths of the way to what it follows. Lagging does not turn it.
  float damping = 0;
  /// In place of the brain's default, when this camera takes over.
  std::optional<CameraBlend> blendIn;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  float fieldOfView = 30;
  std::optional<Vec3> trackedPoint;

  STEELHOLD_FIELDS(VirtualCamera, Component, priority, fieldOfView, follow, lookAt, followOffset,
                   lookAtOffset, damping, blendIn)
};

}  // namespace engine
