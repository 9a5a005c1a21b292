#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// A sprite in the world, centred on its object in the x-y plane and read from -z; turn it 90 degrees about
/// x to lay it on the ground. With the material "spriteFill" it is coloured only up to "_YUvFactor".
class SpriteRenderer : public Renderer {
 public:
  void Submit(DrawList& list) const override;
  void WarmUp() const override;

  Ref<Sprite> sprite;
  Color color;
  /// Metres. A height of 0 follows from the sprite's shape.
  Vec2 size{1, 0};
  bool facesCamera = false;
  /// Drawn over whatever stands before it.
  bool isOnTop = false;

 protected:
  Material& DefaultMaterial() const override;

  STEELHOLD_FIELDS(SpriteRenderer, Renderer, sprite, color, size, facesCamera, isOnTop)
};

}  // namespace engine
