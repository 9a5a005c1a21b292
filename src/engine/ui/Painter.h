#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;
class Texture;
class UiRenderer;
struct GlyphKey;

/// What a `Graphic` draws with: quads in the graphic's own space, which are cut by the masks above it and
/// gathered into as few batches as their textures allow. It lasts for one call of `Paint`.
class Painter {
 public:
  explicit Painter(UiRenderer& renderer) : renderer(renderer) {}

  /// Whether what follows adds its light instead of covering.
  void SetAdditive(bool additive);
  /// Keeps of what follows only the points p with dot(line, (p, 1)) >= 0 for each of up to two lines.
  void SetCuts(std::initializer_list<Vec3> lines);

  /// A null sprite is plain colour.
  void DrawSprite(const Sprite* sprite, Rect area, Color color);
  /// The `part` of a sprite, in 0..1 with y up, from a picture sharp enough to show it at `scale`.
  void DrawSpritePart(const Sprite& sprite, float scale, Rect part, Rect area, Color color);
  /// For particles: turned anticlockwise about its centre, from a picture whose size does not follow its own.
  void DrawParticle(const Sprite* sprite, Vec2 centre, Vec2 size, float degrees, Color color);
  /// Of a texture with premultiplied alpha. The corners run anticlockwise from that of `part.min`.
  void DrawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Rect part, Color color);
  /// With its origin at `pen`.
  void DrawGlyph(GlyphKey glyph, Vec2 pen, Color color);

 private:
  UiRenderer& renderer;
};

}  // namespace engine
