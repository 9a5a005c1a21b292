/*
 * Paints a sprite or a plain rectangle, limited to the share given by `fillAmount`. `Paint` turns
 * that share into cuts on the painter, and `PaintWhole` then draws the full picture under them,
 * sliced, tiled or scaled. A cut is a line (a, b, c) that keeps the points where a*x + b*y + c is
 * positive, so negating it keeps the other side.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// The line through `centre` that keeps the half turn clockwise from `turns` past the top.
Vec3 HalfTurnFrom(float turns, Vec2 centre, float direction) {
  // At 0 turns clockwise this points right and keeps the right half; at 0.25 it points down and
  // keeps the lower half. A `direction` of -1 mirrors it.
  const Vec2 inwards(direction * std::cos(turns * 2 * PI), -std::sin(turns * 2 * PI));
  return {inwards, -glm::dot(inwards, centre)};
}

Vec3 FillLine(FillMethod method, Rect area, float amount) {
  const int axis = method == FillMethod::Left || method == FillMethod::Right ? 0 : 1;
  const bool isFromMin = method == FillMethod::Left || method == FillMethod::Bottom;
  const float length = area.Size()[axis] * amount;
  // For an area from x = 10 to 110 and an amount of 0.3, `Left` gives (-1, 0, 40), which keeps x
  // up to 40, and `Right` gives (1, 0, -80), which keeps x from 80.
  Vec3 line(0, 0, isFromMin ? area.min[axis] + length : length - area.max[axis]);
  line[axis] = isFromMin ? -1 : 1;
  return line;
}

}  // namespace

STEELHOLD_REGISTER(Graphic)
STEELHOLD_REGISTER(Image)

void Image::SetNativeSize() {
  if (sprite) Rectangle().SetSize(sprite->Size());
}

float Image::PreferredLength(int axis) const {
  return sprite ? sprite->Size()[axis] : Graphic::PreferredLength(axis);
}

void Image::Paint(Painter& painter) const {
  const Rect area = Rectangle().LocalRect();
  // An empty area must stop here, as `Cover` would divide by a scale of zero.
  if (fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  painter.SetAdditive(additive);

  if (fillAmount < 1 && (fill == FillMethod::Clockwise || fill == FillMethod::CounterClockwise)) {
    // A sector is convex only up to half a turn, so a larger one is drawn in two halves.
    const float direction = fill == FillMethod::Clockwise ? 1 : -1;
    const Vec3 firstHalf = HalfTurnFrom(0, area.Centre(), direction);
    if (fillAmount > 0.5f) {
      painter.SetCuts({firstHalf});
      PaintWhole(painter, area);
    }
    // At 0.75 clockwise the right half is already painted, and these two cuts keep the lower left
    // quarter. At 0.25 they keep the upper right quarter alone.
    painter.SetCuts(
        {fillAmount > 0.5f ? -firstHalf : firstHalf, -HalfTurnFrom(fillAmount, area.Centre(), direction)});
  } else if (fillAmount < 1) {
    painter.SetCuts({FillLine(fill, area, fillAmount)});
  }
  PaintWhole(painter, area);
}

void Image::PaintWhole(Painter& painter, Rect area) const {
  // The painter applies the tint's alpha itself, so leaving it in would fade the picture twice.
  const Color tint = Tint().WithAlpha(1);
  if (!sprite) return painter.DrawSprite(nullptr, area, tint);
  // Borders take precedence, so `scaling` has no effect on a sliced sprite.
  if (sprite->IsSliced()) return PaintSliced(painter, area, tint);

  const Vec2 scale = area.Size() / sprite->Size();
  switch (scaling) {
    case ImageScaling::Stretch:
      return painter.DrawSprite(sprite.Get(), area, tint, &kept);
    case ImageScaling::Tile:
      return PaintTiled(painter, area, tint);
    case ImageScaling::Contain: {
      // A 50 by 50 sprite in a 200 by 100 area has scales 4 and 2; the smaller gives a centred
      // square of 100.
      const Vec2 half = sprite->Size() * (std::min(scale.x, scale.y) / 2);
      return painter.DrawSprite(sprite.Get(), {area.Centre() - half, area.Centre() + half}, tint, &kept);
    }
    case ImageScaling::Cover: {
      const float covering = std::max(scale.x, scale.y);
      // The same sprite and area take the scale 4 here, so the part shown is the full width and
      // the middle half of the height.
      const Vec2 half = scale / (covering * 2);
      return painter.DrawSpritePart(*sprite, covering, {0.5f - half, 0.5f + half}, area, tint, &kept);
    }
  }
}

void Image::PaintSliced(Painter& painter, Rect area, Color tint) const {
  const Vec4 border = sprite->Border();
  // The border is ordered left, top, right, bottom; `low` pairs left with bottom because y points
  // up.
  const Vec2 low(border.x, border.w), high(border.z, border.y), both = low + high;
  // One scale serves both axes, so corners keep their shape. Borders of 20 and 20 in a height of
  // 30 shrink to 0.75, which makes them just meet. With no top or bottom border the sprite's whole
  // height is fitted instead.
  float scale = both.y > 0 ? std::min(spriteScale, area.Height() / both.y) : area.Height() / sprite->Size().y;
  if (both.x > 0) scale = std::min(scale, area.Width() / both.x);

  const std::array<Vec2, 4> stops{area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array<Vec2, 4> parts{Vec2(0, 0), low / sprite->Size(), 1.f - high / sprite->Size(), Vec2(1, 1)};
  painter.DrawSpriteGrid(*sprite, scale, stops, parts, tint, &kept);
}

void Image::PaintTiled(Painter& painter, Rect area, Color tint) const {
  // The lower limit bounds how many tiles an area can need, and keeps the divisions below from
  // meeting zero.
  const Vec2 tile = glm::max(sprite->Size() * spriteScale, Vec2(8));
  // Handed over sixteen at a time, which share one look-up of the picture.
  std::array<SpritePart, 16> tiles;
  std::size_t count = 0;
  const auto flush = [&] {
    painter.DrawSpriteParts(*sprite, spriteScale, std::span(tiles).first(count), tint, &kept);
    count = 0;
  };
  for (int y = 0; y < CeilToInt(area.Height() / tile.y); y++) {
    for (int x = 0; x < CeilToInt(area.Width() / tile.x); x++) {
      const Vec2 min = area.min + tile * Vec2(x, y),
                 max = glm::min(area.min + tile * Vec2(x + 1, y + 1), area.max);
      // Tiles at the far edges are cut, not squeezed: with tiles 40 wide in a width of 100, the
      // third is 20 wide and shows the first half of the sprite.
      tiles[count++] = {{{0, 0}, (max - min) / tile}, {min, max}};
      if (count == tiles.size()) flush();
    }
  }
  // Hands over the tiles left from the last, unfilled batch.
  flush();
}

}  // namespace engine
