/*
 * Turns the screen's height over width into one factor and multiplies the listed cameras' field of
 * view by it. Tablets can use a mode and base of their own. The second component copies a field of
 * view each frame.
 */
#include "combat/camera/VirtualCameraScale.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace game {
namespace {

using ScalingMode = VirtualCameraScale::ScalingMode;

/// `ratio` is how many times taller than normal the screen is.
float FieldOfViewFactor(ScalingMode mode, float ratio, float logBase) {
  if (mode == ScalingMode::LinearScaling) return ratio;
  // With base 2, a ratio of 1 gives 1 and a ratio of 2 gives 2; a ratio below 1 falls through to
  // 1.
  if (mode == ScalingMode::LogarithmScaling && ratio >= 1) return std::log(ratio) / std::log(logBase) + 1;
  return 1;
}

}  // namespace

STEELHOLD_REGISTER(VirtualCameraScale)
STEELHOLD_REGISTER(CameraSettingsCopyPaste)

void VirtualCameraScale::WhenLoaded() {
  if (mainCameras.empty()) mainCameras = GetComponentsInChildren<VirtualCamera>(Search::All);
}

void VirtualCameraScale::Validate(Validator& validator) const {
  validator.Require(logBase > 1 && tabletLogBase > 1, "a logarithm's base must be above 1");
}

void VirtualCameraScale::WhenCreated() {
  const float shape = Screen::Size().y / Screen::Size().x;
  const float ratio = shape / NORMAL_RESOLUTION;
  // The limit is about 1.478, so a portrait 4:3 screen, at 1.333, counts as a tablet.
  const bool isTablet = isCustomTabletScaling && shape < NORMAL_RESOLUTION - ACCURACY;
  const float factor = isTablet ? FieldOfViewFactor(tabletsScalingMode, ratio, tabletLogBase)
                                : FieldOfViewFactor(scalingMode, ratio, logBase);
  // Multiplies the current value, so a second run would compound the factor.
  for (const auto& camera : mainCameras) camera->SetFieldOfView(camera->FieldOfView() * factor);
}

void CameraSettingsCopyPaste::Validate(Validator& validator) const {
  validator.Require(initCamera && targetCamera, "both cameras are needed");
}

void CameraSettingsCopyPaste::EachFrame() { targetCamera->SetFieldOfView(initCamera->FieldOfView()); }

}  // namespace game
