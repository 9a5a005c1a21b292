#pragma once

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"

namespace engine {

class Canvas;

/// Shows the world canvas on its object to the cameras. Screen canvases need none: they are drawn together
/// in `Phase::DrawInterface`.
class CanvasRenderer : public Renderer {
 public:
  /// Rasterises every loaded sprite and the letters of every loaded text style, and readies the programs.
  static void WarmUpInterface();
  /// Lists the screen canvases' triangles without drawing them, and gives their cost. Needs a device.
  static gl::DrawStats EstimateScreen();
  /// Lists the screen canvases and hands their triangles to the device, for `Phase::DrawInterface` to draw.
  /// Drawing calls it before it draws the world: a driver that makes the GL calls on a thread of its own
  /// takes in a large upload only once it has done every draw before it, so after the world the game would
  /// wait here for all of the world's drawing.
  static void ReadyScreen();

  void Submit(DrawList& list) const override;
  void FetchAhead() const override;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<Canvas> canvas;
  /// Where the canvas, its rectangle and its elements lay when it was last drawn, and of the first elements
  /// their objects and graphics. They are only ever fetched.
  mutable std::array<const void*, 9> lastRead{};

  STEELHOLD_FIELDS(CanvasRenderer, Renderer, canvas)
};

}  // namespace engine
