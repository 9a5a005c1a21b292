#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/render/ground/FlatShapes.h"
#include "engine/render/ground/Scenery.h"

namespace engine {

/// The picture of a ground from above: grass, roads and bare earth, with the shadows of its scenery in the
/// alpha. It is painted when first drawn and again when the theme changes, so a frame pays for one layer
/// only. The shadows' triangles are made for each painting and let go after it, as they are as large as the
/// scenery that casts them.
class GroundTexture : public Texture {
 public:
  GroundTexture(GroundPlan plan, std::vector<Scenery::Prop> props, std::function<FlatShapes()> makeShadows);

  const gl::Texture& OnDevice() const override;

 private:
  void Bake() const;

  GroundPlan plan;
  std::vector<Scenery::Prop> props;
  std::function<FlatShapes()> makeShadows;
  mutable gl::Framebuffer picture;
  mutable int bakedTheme = -1;
};

}  // namespace engine
