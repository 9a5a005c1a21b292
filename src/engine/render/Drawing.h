#pragma once

#include "engine/render/gl/Device.h"

namespace engine {

class Camera;

/// Draws the world in each frame's `Phase::DrawWorld`: the cameras that have a texture, then those of the
/// screen. It leaves the device's screen bound, and black if no camera drew.
class Drawing {
 public:
  /// Compiles every shader and uploads what the loaded scenes hold, so that play does not stall on them. The
  /// first drawn frame does this by itself. Needs a device.
  static void WarmUp();
  /// On at first. It goes off by itself, for good, when a player's frames keep coming late.
  static void SetMultisampling(bool isOn);
  /// Draws what the camera sees into its target texture, which it must have. Needs a device.
  static void DrawToTexture(const Camera& camera);
  /// What the world would cost to draw as it stands. Needs no device.
  static gl::DrawStats Estimate();
};

}  // namespace engine
