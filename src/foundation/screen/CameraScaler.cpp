/*
 * Fits camera fields of view to the screen's shape. `WhenCreated` scales each listed camera and
 * records the result, which `SetScaleMultiplier` later starts from.
 */
#include "foundation/screen/CameraScaler.h"

#include "engine/camera/Camera.h"
#include "foundation/screen/ScreenFitting.h"

namespace game {

STEELHOLD_REGISTER(CameraScaler)

void CameraScaler::SetScaleMultiplier(float multiplier) {
  for (const CameraScale& entry : mainCameras) entry.camera->SetFieldOfView(entry.fieldOfView * multiplier);
}

void CameraScaler::SetScaledFov(Camera& camera, float fov) const {
  // On 1080 by 2400 this is 2.22 / 1.78 = 1.25. Linear scaling turns 60 into 75; logarithmic
  // scaling with base 2 multiplies by 1 + 0.32, giving about 79.
  const float ratio = Screen::Size().y / Screen::Size().x / NORMAL_RESOLUTION;
  if (scalingMode == ScalingMode::LinearScaling) fov *= ratio;
  if (scalingMode == ScalingMode::LogarithmScaling && ratio > 1)
    fov *= 1 + std::log(ratio) / std::log(logBase);
  camera.SetFieldOfView(fov);
}

void CameraScaler::Validate(Validator& validator) const {
  validator.Require(logBase > 1, "logBase must be above 1");
  for (const CameraScale& entry : mainCameras) validator.Require(entry.camera, "an entry has no camera");
}

void CameraScaler::WhenCreated() {
  for (CameraScale& entry : mainCameras) {
    SetScaledFov(*entry.camera, entry.camera->FieldOfView());
    entry.fieldOfView = entry.camera->FieldOfView();
  }
}

}  // namespace game
