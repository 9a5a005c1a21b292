#pragma once

#include "engine/render/gl/Device.h"

namespace engine {

class Camera;

/// Draws the world in each frame's `Phase::DrawWorld`: the cameras that have a texture, then those of the
/// screen. It leaves the device's screen bound, and black if no camera drew.
class Drawing {
 public:
  /// Readies every material and uploads what the loaded scenes hold, so that play does not stall on them. At
  /// a player's window the first drawn frame does this by itself. Needs a device, and clears the screen.
  static void WarmUp();
  /// On at first. It goes off by itself, for good, when a player's frames keep coming late.
  static void SetMultisampling(bool isOn);
  /// Draws what the camera sees into its target texture, which it must have. Needs a device.
  static void DrawToTexture(const Camera& camera);
  /// What the world would cost to draw as it stands. Needs no device.
  static gl::DrawStats Estimate();
};

}  // namespace engine
