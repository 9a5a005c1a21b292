#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Canvas;

/// Shows the world canvas on its object to the cameras. Screen canvases need none: they are drawn together
/// in `Phase::DrawInterface`.
class CanvasRenderer : public Renderer {
 public:
  void Submit(DrawList& list) const override;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<Canvas> canvas;

  STEELHOLD_FIELDS(CanvasRenderer, Renderer, canvas)
};

}  // namespace engine
