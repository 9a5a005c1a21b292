#pragma once

#include <memory>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
struct TextLayout;

// clang-format off
STEELHOLD_ENUM(Alignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);
// clang-format on

/// The share of the spare room that lies to the left and below.
Vec2 AlignmentFactors(Alignment alignment);

/// Shows UTF-8 text in a style of the theme. It understands `<color=#hex>`, `<color=name>`, `<sprite=name>`,
/// `<sprite=n>` (of its own `sprites`), `<s>`, `<b>` and `<br>`; anything else is shown as written. Text that
/// is too large for its rectangle shrinks to fit. Its tint is the colour of the letters, at first the
/// style's.
class Label : public Graphic {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string newText);
  /// Without markup.
  std::string PlainText() const;

  Ref<TextStyle> Style() const { return style; }
  /// Takes its colour and size too.
  void SetStyle(Ref<TextStyle> newStyle);

  /// The size it is shown at, after shrinking.
  float FontSize() const;
  /// The size before shrinking. The outline and the shadow scale with it.
  void SetFontSize(float newSize);
  bool IsAutoSized() const { return autoSize; }
  void SetAutoSized(bool isAuto);

  /// Without wrapping or shrinking.
  float PreferredWidth() const { return PreferredLength(0); }
  /// At its present width, without shrinking.
  float PreferredHeight() const { return PreferredLength(1); }
  /// The width that another text would have on one line, at the size this one is shown at.
  float WidthOf(std::string_view otherText) const;
  /// Where the text lies, in the object's own space.
  Rect TextBounds() const;

  float PreferredLength(int axis) const override;
  void Paint(Painter& painter) const override;

  static DataNode ExpandData(const DataNode& data);

 protected:
  void WhenLoaded() override;

 private:
  struct Cache;

  const TextStyle& StyleOrDefault() const;
  float FullSize() const;
  Cache& Shaped() const;
  const TextLayout& Fitted() const;
  /// Where a layout of that size lies in the rectangle.
  Rect BoundsOf(const TextLayout& layout, float fontSize) const;

  std::string text;
  Ref<TextStyle> style;
  /// 0 takes the style's.
  float size = 0;
  Alignment align = Alignment::Centre;
  bool wrap = false;
  bool autoSize = true;
  bool markup = true;
  std::vector<Ref<Sprite>> sprites;
  /// Content's choice of colour, which wins over the style's.
  std::optional<Color> textColor;

  mutable std::shared_ptr<Cache> cache;

  STEELHOLD_FIELDS(Label, Graphic, text, style, size, align, wrap, autoSize, markup, sprites, textColor)
};

}  // namespace engine
