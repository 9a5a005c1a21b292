#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

class Camera;

/// Moves the `Camera` on its object to the winning virtual camera, late in each frame, and blends when the
/// winner changes. The first shot is a cut. With no virtual camera running, the view stays where it is.
class CameraBrain : public Component {
 public:
  /// Raised with the camera that became live, on a cut too.
  Event<VirtualCamera&> OnCameraActivated;

  /// As of the last frame's camera phase; null when there was none.
  VirtualCamera* ActiveVirtualCamera() const { return live.Get(); }
  bool IsBlending() const { return blendTime < blend.duration; }

  /// Called by the engine in `Phase::Cameras`.
  void Advance();

  CameraBlend defaultBlend;
  /// Blends, damping and noise run on real time.
  bool ignoresTimeScale = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Validate(Validator& validator) const override;

 private:
  void SwitchTo(VirtualCamera& next);
  Shot Blended(const Shot& target, float seconds);
  Quat Shake(float seconds);

  Ref<Camera> camera;
  Ref<VirtualCamera> live, outgoing;
  std::optional<Shot> shown;
  Shot blendStart;
  CameraBlend blend{0};
  float blendTime = 0;
  float noisePhase = 0;

  STEELHOLD_FIELDS(CameraBrain, Component, defaultBlend, ignoresTimeScale)
};

}  // namespace engine
