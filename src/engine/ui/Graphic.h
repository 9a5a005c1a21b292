#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// Something that a canvas draws, in sibling order and parents first. It lets touches through unless
/// `TakesTouches` is set or its object has a component with a pointer hook.
class Graphic : public Widget {
 public:
  Color Tint() const { return color; }
  void SetTint(Color tint) { color = tint; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Draws it without colour, as locked things are.
  bool IsGrey() const { return grey; }
  void SetGrey(bool isGrey) { grey = isGrey; }

  bool TakesTouches() const { return blocks; }

  /// The size at which a `ContentFitter` holds it, along x (0) or y (1).
  virtual float PreferredLength(int axis) const { return Rectangle().Size()[axis]; }
  /// Draws in the object's own space. The painter applies the tint's alpha, groups and masks, but not the
  /// tint's colour. It must not change how the game plays.
  virtual void Paint(Painter& painter) const = 0;

 private:
  Color color;
  bool grey = false;
  bool blocks = false;

  STEELHOLD_FIELDS(Graphic, Widget, color, grey, blocks)
};

}  // namespace engine
