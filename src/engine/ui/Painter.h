#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Atlas;
class KeptPicture;
class Sprite;
class Texture;
class UiMesh;
struct GlyphKey;
struct UiElement;
namespace gl {
class Texture;
}

struct ColoredPoint {
  Vec2 position;
  Color color;
};

/// The `part` of a sprite, in 0..1 with y up, that is shown over `area`.
struct SpritePart {
  Rect part, area;
};

/// What a `Graphic` draws with: quads in the graphic's own space, which are cut by the masks above it and
/// gathered into as few batches as their textures allow. What is set on it lasts for one graphic.
class Painter {
 public:
  Painter(Atlas& atlas, UiMesh& mesh) : atlas(atlas), mesh(mesh) {}

  /// Has each of the element's graphics paint itself. `pixelsPerUnit` is of the space its canvas stands in.
  void Paint(const UiElement& element, float pixelsPerUnit);

  /// Whether what follows adds its light instead of covering.
  void SetAdditive(bool additive) { isAdditive = additive; }
  /// Keeps of what follows only the points p with dot(line, (p, 1)) >= 0 for each line.
  void SetCuts(std::initializer_list<Vec3> lines);

  // What `kept` holds, where it is given, saves looking up the picture again: it is for this one place that
  // draws a picture, from frame to frame.

  /// A null sprite is plain colour.
  void DrawSprite(const Sprite* sprite, Rect area, Color color, KeptPicture* kept = nullptr);
  /// The `part` of a sprite, in 0..1 with y up, from a picture sharp enough to show it at `scale`.
  void DrawSpritePart(const Sprite& sprite, float scale, Rect part, Rect area, Color color,
                      KeptPicture* kept = nullptr) {
    const SpritePart only{part, area};
    DrawSpriteParts(sprite, scale, {&only, 1}, color, kept);
  }
  /// The same for several parts of one picture, such as the tiles of a tiled image.
  void DrawSpriteParts(const Sprite& sprite, float scale, std::span<const SpritePart> parts, Color color,
                       KeptPicture* kept = nullptr);
  /// A sliced sprite: the grid of cells between `stops` across and up, each showing the part of the sprite
  /// between the same `parts`. It draws what `DrawSpriteParts` would draw for those cells.
  void DrawSpriteGrid(const Sprite& sprite, float scale, const std::array<Vec2, 4>& stops,
                      const std::array<Vec2, 4>& parts, Color color, KeptPicture* kept = nullptr);
  /// Of a texture with premultiplied alpha. The corners run anticlockwise from that of `part.min`.
  void DrawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Rect part, Color color);
  /// Without a texture. Each triangle takes the hue of its first corner and the alpha of all three.
  void DrawTriangles(std::span<const ColoredPoint> corners, std::span<const std::uint32_t> indices);
  /// With its origin at `pen`, and an em of `size`.
  void DrawGlyph(const GlyphKey& glyph, Vec2 pen, float size, Color color, KeptPicture* kept = nullptr);

 private:
  Vec3 ToWorld(Vec2 local) const { return Vec3(pose[0] * local.x + pose[1] * local.y + pose[3]); }
  void ApplyMasks(const UiElement& element);
  void PushMask(const Mat4& space, std::span<const Vec3> lines, float softness, bool isInverted);
  void DrawSpriteQuad(const Sprite* sprite, float scale, Rect part, const std::array<Vec2, 4>& corners,
                      Color color, KeptPicture* kept);
  /// The length of the sprite's longer side on the screen, when it is shown at `scale`.
  float PixelsOf(const Sprite& sprite, float scale) const;
  void DrawQuad(const gl::Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color);
  /// With the graphic's greying and opacity.
  Color Shaded(Color color) const;

  Atlas& atlas;
  UiMesh& mesh;
  Mat4 pose;
  /// Screen pixels to a unit of the graphic, as far as sharpness goes.
  float sharpness = 1;
  float alpha = 1;
  bool isGrey = false;
  bool isAdditive = false;
  /// Those of the element, before any cuts.
  int maskCount = 0;
  std::vector<Vec3> edges;
  std::vector<Vec4> planes;
};

}  // namespace engine
