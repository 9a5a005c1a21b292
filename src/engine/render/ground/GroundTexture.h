#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/render/ground/FlatShapes.h"
#include "engine/render/ground/Scenery.h"

namespace engine {

/// The picture of a ground from above: grass, roads and bare earth, with the shadows of its scenery in the
/// alpha. It is painted when first drawn and again when the theme changes, so a frame pays for one layer
/// only. The shadows' triangles are made for each painting, a piece at a time, and each piece is let go once
/// it is drawn, as all of them together are as large as the scenery that casts them.
class GroundTexture : public Texture {
 public:
  /// Hands each piece of the shadows to the painter in turn.
  using CastShadows = std::function<void(const std::function<void(const FlatShapes&)>& paint)>;

  GroundTexture(GroundPlan plan, std::vector<Scenery::Prop> props, CastShadows castShadows);

  const gl::Texture& OnDevice() const override;

 private:
  void Bake() const;

  GroundPlan plan;
  std::vector<Scenery::Prop> props;
  CastShadows castShadows;
  mutable gl::Framebuffer picture;
  mutable int bakedTheme = -1;
};

}  // namespace engine
