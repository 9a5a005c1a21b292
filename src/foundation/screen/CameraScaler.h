#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

STEELHOLD_ENUM(ScalingMode, LinearScaling, LogarithmScaling, None);

/// Widens its cameras' fields of view, when it is created, on screens taller than 9:16, so that a long phone
/// shows as much from side to side. Linear scaling also narrows them on wider screens.
class CameraScaler : public Singleton<CameraScaler> {
 public:
  struct CameraScale {
    Ref<Camera> camera;
    /// After scaling.
    float fieldOfView = 0;

    STEELHOLD_RECORD(CameraScale, camera)
  };

  /// Multiplies the scaled field of view of every listed camera; calls do not add up.
  void SetScaleMultiplier(float multiplier);
  /// For any camera: `fov` is what a 9:16 screen would have.
  void SetScaledFov(Camera& camera, float fov) const;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  std::vector<CameraScale> mainCameras;
  ScalingMode scalingMode = ScalingMode::LinearScaling;
  float logBase = 2;

  STEELHOLD_FIELDS(CameraScaler, Singleton, mainCameras, scalingMode, logBase)
};

}  // namespace game
