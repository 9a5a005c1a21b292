#pragma once

#include "engine/ui/Atlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// How a sprite without nine-slice borders covers its rectangle. `Contain` and `Cover` keep its shape.
STEELHOLD_ENUM(ImageScaling, Contain, Stretch, Cover, Tile);

/// The part shown grows from that edge, or round from the top.
STEELHOLD_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// Shows a sprite, nine-sliced if the theme gives it borders, or with no sprite a plain rectangle of its
/// tint.
class Image : public Graphic {
 public:
  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }

  /// The share that is shown, 0..1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
  void SetFillMethod(FillMethod method) { fill = method; }

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  float PreferredLength(int axis) const override;
  void Paint(Painter& painter) const override;

 private:
  void PaintSliced(Painter& painter, Rect area, Color tint) const;
  void PaintTiled(Painter& painter, Rect area, Color tint) const;
  void PaintWhole(Painter& painter, Rect area) const;

  Ref<Sprite> sprite;
  ImageScaling scaling = ImageScaling::Contain;
  FillMethod fill = FillMethod::Left;
  float fillAmount = 1;
  /// Scales the borders of a nine-sliced sprite, or the tiles.
  float spriteScale = 1;
  bool additive = false;
  mutable KeptPicture kept;

  STEELHOLD_FIELDS(Image, Graphic, sprite, scaling, fill, fillAmount, spriteScale, additive)
};

}  // namespace engine
