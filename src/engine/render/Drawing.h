#pragma once

#include "engine/render/gl/Device.h"

namespace engine {

class Camera;

/// Draws the world in each frame's `Phase::DrawWorld`: the cameras that have a texture, then those of the
/// screen. It leaves the device's screen bound, and black if no camera drew.
class Drawing {
 public:
  /// For when every frame is drawn and none may stall: each scene's first frame then warms up, and pictures
  /// of the interface that are new in size come a few to a frame. Off at first, so that any one frame is
  /// exact.
  static void SetPaced(bool isOn);
  static bool IsPaced();
  /// Readies every material, and puts on the device all that has been loaded. Needs one, and clears the
  /// screen.
  static void WarmUp();
  /// On at first. While paced it goes off by itself, for good, when frames keep coming late.
  static void SetMultisampling(bool isOn);
  static bool IsMultisampling();
  /// Draws what the camera sees into its target texture, which it must have. Needs a device.
  static void DrawToTexture(const Camera& camera);
  /// What the world would cost to draw as it stands, at most: shadows kept from earlier frames cost nothing.
  /// Needs no device.
  static gl::DrawStats Estimate();
};

}  // namespace engine
