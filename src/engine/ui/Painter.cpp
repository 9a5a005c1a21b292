/*
 * Turns the drawing calls of graphics into quads, grids and triangles in world space and hands
 * them, each with its texture, to the mesh. For one element at a time, Paint sets the pose, the
 * sharpness of the pictures and the masks, then lets each graphic call back into the draw methods,
 * which read that state. Glyphs and most sprites are looked up in the atlas by their size in
 * pixels; a sprite with a source is drawn from that texture instead. Drawing outside Paint would
 * use whatever state the last element left.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Surface2D.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
/// From this area on, plain colour is cheaper in a draw call of its own that reads no texture.
constexpr float OWN_BATCH_PIXELS = 50000;
constexpr float FAINTEST = 0.5f / 255;

// Runs anticlockwise from the minimum, with y up. Positions and texture coordinates both take this
// order, so DrawQuad can pair them by index.
std::array<Vec2, 4> CornersOf(Rect area) {
  return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

Rect PartOf(Rect uv, Rect part) { return {uv.min + uv.Size() * part.min, uv.min + uv.Size() * part.max}; }

float ScaleOf(const Mat4& pose) { return std::max(Length(Vec3(pose[0])), Length(Vec3(pose[1]))); }

/// Presses and pop-ins scale things all the time. They reuse the pictures of the scale at rest.
float SteadyScale(float scale) {
  // Scales from 0.65 up to 1.45 count as 1, and larger ones go to the nearest power of two by
  // logarithm: 3 becomes 4.
  if (scale < 0.65f) return 0.5f;
  return scale < 1.45f ? 1 : std::exp2(std::round(std::log2(scale)));
}

}  // namespace

void Painter::Paint(const UiElement& element, float pixelsPerUnit) {
  if (element.graphics.empty() || element.alpha < FAINTEST) return;
  pose = element.object->DrawnMatrix();
  const float scale = ScaleOf(pose), canvasScale = ScaleOf(element.root->Object().DrawnMatrix());
  if (scale <= 0 || canvasScale <= 0) return;
  // Only the scale relative to the canvas is stepped; the canvas's own counts in full. An element
  // drawn at 2.4 on a canvas at 2 has a relative scale of 1.2, which becomes 1, so its pictures
  // are made for 2.
  sharpness = pixelsPerUnit * canvasScale * SteadyScale(scale / canvasScale);
  ApplyMasks(element);

  for (const Graphic* graphic : element.graphics) {
    alpha = element.alpha * graphic->Alpha();
    isGrey = graphic->IsGrey();
    isAdditive = false;
    // Drops the cuts that the graphic before may have set, and leaves the element's masks.
    mesh.KeepMasks(maskCount);
    if (alpha >= FAINTEST) Guarded(graphic->Identity(), [&] { graphic->Paint(*this); });
  }
}

void Painter::ApplyMasks(const UiElement& element) {
  mesh.KeepMasks(0);
  for (const UiElement* masker = element.masker; masker; masker = masker->outerMasker) {
    const Mask& mask = *masker->mask;
    mask.ListEdges(edges);
    PushMask(mask.Shape().Object().DrawnMatrix(), edges, mask.softness, mask.inverted);
  }
  maskCount = mesh.MaskCount();
}

void Painter::PushMask(const Mat4& space, std::span<const Vec3> lines, float softness, bool isInverted) {
  constexpr Vec4 NOTHING_INSIDE(0, 0, 0, -1);
  const auto surface = Surface2D::Of(space);
  planes.clear();
  // The plane (0, 0, 0, -1) gives -1 for every point, so a space without a surface has nothing
  // inside its mask.
  for (const Vec3& line : lines) planes.push_back(surface ? surface->PlaneThrough(line) : NOTHING_INSIDE);
  mesh.PushMask(planes, softness, isInverted);
}

void Painter::SetCuts(std::initializer_list<Vec3> lines) {
  // Earlier cuts go first, so a second call replaces them and does not narrow them further.
  mesh.KeepMasks(maskCount);
  PushMask(pose, lines, 0, false);
}

void Painter::DrawSprite(const Sprite* sprite, Rect area, Color color, KeptPicture* kept) {
  // The larger ratio decides how sharp the picture is: a 100 by 50 sprite over 200 by 50 is
  // fetched for a scale of 2, not 1.
  const Vec2 scale = sprite ? area.Size() / sprite->Size() : Vec2(1);
  DrawSpriteQuad(sprite, std::max(scale.x, scale.y), WHOLE, CornersOf(area), color, kept);
}

void Painter::DrawSpriteParts(const Sprite& sprite, float scale, std::span<const SpritePart> parts,
                              Color color, KeptPicture* kept) {
  const auto shows = [](const SpritePart& cell) { return cell.area.Width() > 0 && cell.area.Height() > 0; };
  if (sprite.Source()) {
    for (const SpritePart& cell : parts) {
      if (shows(cell)) DrawSpriteQuad(&sprite, scale, cell.part, CornersOf(cell.area), color, nullptr);
    }
    return;
  }
  // The parts share one picture, which is looked up once, and only if one of them shows.
  std::optional<Atlas::Entry> entry;
  for (const SpritePart& cell : parts) {
    if (!shows(cell)) continue;
    if (!entry) entry = atlas.Find(sprite, PixelsOf(sprite, scale), isGrey, kept);
    DrawQuad(entry->texture, CornersOf(cell.area), PartOf(entry->uv, cell.part), color);
  }
}

void Painter::DrawSpriteGrid(const Sprite& sprite, float scale, const std::array<Vec2, 4>& stops,
                             const std::array<Vec2, 4>& parts, Color color, KeptPicture* kept) {
  std::array<SpritePart, 9> cells;
  for (int y = 0; y < 3; y++) {
    for (int x = 0; x < 3; x++) {
      const auto cellOf = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      };
      cells[y * 3 + x] = {cellOf(parts), cellOf(stops)};
    }
  }
  // The grid is added whole, so it cannot leave out an empty or reversed cell. Such cells, which
  // arise when stops meet or cross, go through the separate parts, where each is tested by itself.
  const bool allShow = std::ranges::all_of(
      cells, [](const SpritePart& cell) { return cell.area.Width() > 0 && cell.area.Height() > 0; });
  if (sprite.Source() || !allShow) return DrawSpriteParts(sprite, scale, cells, color, kept);

  // Each corner is worked out once for the cells that meet there, as each cell would work it out.
  const Atlas::Entry& entry = atlas.Find(sprite, PixelsOf(sprite, scale), isGrey, kept);
  const Rect uv = entry.uv;
  std::array<UiMesh::Corner, 16> corners;
  for (int y = 0; y < 4; y++) {
    for (int x = 0; x < 4; x++) {
      corners[y * 4 + x] = {ToWorld({stops[x].x, stops[y].y}),
                            uv.min + uv.Size() * Vec2(parts[x].x, parts[y].y)};
    }
  }
  mesh.AddGrid(corners, 3, Shaded(color), entry.texture, isAdditive);
}

void Painter::DrawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Rect part,
                          Color color) {
  DrawQuad(&texture.OnDevice(), corners, part, color);
}

void Painter::DrawTriangles(std::span<const ColoredPoint> corners, std::span<const std::uint32_t> indices) {
  const Atlas::Entry solid = atlas.Solid(mesh.LastTexture());
  std::array<UiMesh::Corner, 3> triangle;
  // Indices left over after the last full three are ignored: 7 of them draw two triangles.
  for (std::size_t first = 0; first + triangle.size() <= indices.size(); first += triangle.size()) {
    for (std::size_t i = 0; i < triangle.size(); i++) {
      const ColoredPoint& corner = corners[indices[first + i]];
      triangle[i] = {ToWorld(corner.position), solid.uv.min, corner.color.a};
    }
    // The mesh takes one colour per triangle, so each corner carries its own alpha, and the
    // colour's alpha holds only the graphic's opacity.
    mesh.Add(triangle, corners[indices[first]].color.WithAlpha(alpha), solid.texture, isAdditive);
  }
}

void Painter::DrawGlyph(const GlyphKey& glyph, Vec2 pen, float size, Color color, KeptPicture* kept) {
  const Atlas::Entry& entry = atlas.Find(glyph, size * sharpness, kept);
  if (!entry.texture) return;
  DrawQuad(entry.texture, CornersOf({pen + entry.bounds.min * size, pen + entry.bounds.max * size}), entry.uv,
           color);
}

void Painter::DrawSpriteQuad(const Sprite* sprite, float scale, Rect part, const std::array<Vec2, 4>& corners,
                             Color color, KeptPicture* kept) {
  if (!sprite) {
    const Atlas::Entry solid = atlas.Solid(mesh.LastTexture());
    // The sides multiplied give the area in screen pixels: 300 by 200 units at a sharpness of 1
    // make 60000, enough for a batch without a texture.
    const float pixels =
        Distance(corners[0], corners[1]) * Distance(corners[1], corners[2]) * sharpness * sharpness;
    DrawQuad(pixels > OWN_BATCH_PIXELS ? nullptr : solid.texture, corners, solid.uv, color);
  } else if (sprite->Source()) {
    // The source is asked on each draw, and nothing is drawn while it returns null.
    if (const Texture* texture = sprite->Source()()) DrawTexture(*texture, corners, part, color);
  } else {
    const Atlas::Entry& entry = atlas.Find(*sprite, PixelsOf(*sprite, scale), isGrey, kept);
    DrawQuad(entry.texture, corners, PartOf(entry.uv, part), color);
  }
}

float Painter::PixelsOf(const Sprite& sprite, float scale) const {
  return std::max(sprite.Size().x, sprite.Size().y) * scale * sharpness;
}

Color Painter::Shaded(Color color) const {
  // The weights add up to 1, so white stays white, and the sum is complete before any channel is
  // overwritten. This greys the tint only; atlas sprites are also looked up with isGrey, since a
  // grey tint would not take the colour out of a picture.
  if (isGrey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  color.a *= alpha;
  return color;
}

void Painter::DrawQuad(const gl::Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color) {
  const std::array<Vec2, 4> uvCorners = CornersOf(uv);
  std::array<UiMesh::Corner, 4> quad;
  for (std::size_t i = 0; i < quad.size(); i++) {
    quad[i] = {ToWorld(corners[i]), uvCorners[i]};
  }
  mesh.Add(quad, Shaded(color), texture, isAdditive);
}

}  // namespace engine
