#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Fits virtual cameras to the screen's shape once, when it is created: a screen taller than 16:9 widens
/// them, so that it shows as much from side to side. Unless listed, they are all those under its object.
class VirtualCameraScale : public Component {
 public:
  /// Height over width. A screen squarer than this by more than `ACCURACY` is a tablet.
  static constexpr float NORMAL_RESOLUTION = 1.7777778f;
  static constexpr float ACCURACY = 0.3f;

  /// The logarithmic mode never narrows a camera.
  STEELHOLD_NESTED_ENUM(ScalingMode, LinearScaling, LogarithmScaling, None);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  std::vector<Ref<VirtualCamera>> mainCameras;
  ScalingMode scalingMode = ScalingMode::LinearScaling;
  float logBase = 2;
  bool isCustomTabletScaling = false;
  ScalingMode tabletsScalingMode = ScalingMode::LinearScaling;
  float tabletLogBase = 2;

  STEELHOLD_FIELDS(VirtualCameraScale, Component, mainCameras, scalingMode, logBase, isCustomTabletScaling,
                   tabletsScalingMode, tabletLogBase)
};

/// Keeps one camera's field of view equal to another's.
class CameraSettingsCopyPaste : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  Ref<Camera> initCamera;
  Ref<Camera> targetCamera;

  STEELHOLD_FIELDS(CameraSettingsCopyPaste, Component, initCamera, targetCamera)
};

}  // namespace game
