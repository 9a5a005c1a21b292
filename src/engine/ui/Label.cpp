/*
 * Lays out text, fits it to its rectangle and paints it. The work is cached in two stages:
 * `Shaped` reads the letters and builds a layout in ems, and `Fitted` wraps it and picks a font
 * size for the current rectangle. Setters that affect the layout drop the cache, and the next
 * reader rebuilds it. `PreferredLength` shares the same layout, so it must mark the fit as stale
 * whenever it wraps the text anew.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Content.h"
#include "engine/core/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT_STYLE = "label";
constexpr float SMALLEST_SHARE = 0.4f;
constexpr float SHRINK_STEP = 0.95f;
/// Canvas units by which text may exceed its rectangle, so that rounding never shrinks or wraps it.
constexpr float TOLERANCE = 0.05f;
// In ems above the baseline. The baseline lies `BASELINE` ems below the top of the line, so this
// is half an em below that top.
constexpr float MID_CAPITAL = TextLayout::BASELINE - 0.5f;
constexpr float STRIKE_THICKNESS = 0.1f;
/// A text is painted in up to three coats: its shadow, its outline and its letters.
constexpr std::size_t COATS = 3;

/// One coat of a text: its shadow, its outline or its letters.
struct Coat {
  // In the label's own units, with the font size already applied.
  Vec2 shift;
  /// In ems.
  float outline;
  Color color;
  bool isFace;
};

void PaintPiece(Painter& painter, const TextLayout::Piece& piece, Vec2 pen, float size, const Coat& coat,
                KeptPicture& kept) {
  const Letter& letter = piece.letter;
  const Color color = coat.isFace ? letter.color.value_or(coat.color) : coat.color;
  // A rectangle as wide as the piece's advance and centred on `MID_CAPITAL`, grown by `margin` on
  // all sides; both arguments are in ems.
  const auto across = [&](float height, float margin) {
    return Rect{pen + Vec2(-margin, MID_CAPITAL - height / 2 - margin) * size,
                pen + Vec2(piece.advance + margin, MID_CAPITAL + height / 2 + margin) * size};
  };
  if (letter.sprite) {
    // Sprites appear only with the letters, in white, so they get neither shadow nor outline and
    // keep their own colours.
    if (coat.isFace)
      painter.DrawSprite(letter.sprite.Get(), across(TextLayout::SPRITE_HEIGHT, 0), WHITE, &kept);
  } else if (letter.code > ' ') {
    painter.DrawGlyph({piece.glyph.face, piece.glyph.index, coat.outline}, pen + piece.offset * size, size,
                      color, &kept);
  }
  // Outside the branches above, so that struck spaces and sprites get their bar too.
  if (letter.isStruck) painter.DrawSprite(nullptr, across(STRIKE_THICKNESS, coat.outline / 2), color);
}

}  // namespace

struct Label::Cache {
  std::vector<Letter> letters;
  TextLayout layout;
  // Taken while the cache is built, before any wrapping. It is initialised from `layout`, so it
  // must stay declared after it.
  float naturalWidth = layout.Size().x;
  /// The rectangle's size that `layout` and `fontSize` were fitted to.
  std::optional<Vec2> room;
  float fontSize = 0;
  /// Of each piece's shadow, outline and face, in turn.
  std::vector<KeptPicture> kept;
};

STEELHOLD_REGISTER(Label)

Vec2 AlignmentFactors(Alignment alignment) {
  // Alignments count row by row from the top, three to a row. The value 5 is row 1, column 2, and
  // gives (1, 0.5): right, and halfway up.
  const auto [row, column] = std::div(static_cast<int>(alignment), 3);
  return Vec2(column, 2 - row) / 2.f;
}

DataNode Label::ExpandData(const DataNode& data) {
  // Moves the written colour into the optional `textColor`, so that `WhenLoaded` can tell a colour
  // that was given from none and fall back to the style's.
  return data.Has("color") ? data.Without("color").With("textColor", data["color"]) : data;
}

void Label::WhenLoaded() {
  if (!style) style = Content::LoadAsset<TextStyle>(DEFAULT_STYLE);
  SetTint(textColor.value_or(style->color));
}

void Label::SetText(std::string newText) {
  // The same text keeps the cache, so setting it every frame costs no new layout.
  if (newText == text) return;
  text = std::move(newText);
  cache.reset();
}

std::string Label::PlainText() const { return TextOf(Shaped().letters); }

void Label::SetStyle(Ref<TextStyle> newStyle) {
  style = newStyle;
  SetTint(StyleOrDefault().color);
  // Zero returns to the style's own size, and the call also drops the layout made with the old
  // style's weight.
  SetFontSize(0);
}

float Label::FontSize() const {
  // Called for its effect: it makes sure that the cache exists and that its size has been fitted.
  Fitted();
  return cache->fontSize;
}

void Label::SetFontSize(float newSize) {
  size = newSize;
  cache.reset();
}

void Label::SetAutoSized(bool isAuto) {
  autoSize = isAuto;
  cache.reset();
}

float Label::WidthOf(std::string_view otherText) const {
  // Layouts measure in ems, so the width is scaled by the size at which this label's own text is
  // fitted now. Markup in the other text is not read.
  return TextLayout(ReadPlain(otherText), Fonts::FaceOfWeight(StyleOrDefault().weight)).Size().x * FontSize();
}

Rect Label::TextBounds() const {
  const TextLayout& layout = Fitted();
  return BoundsOf(layout, cache->fontSize);
}

Rect Label::BoundsOf(const TextLayout& layout, float fontSize) const {
  const Rect area = Rectangle().LocalRect();
  const Vec2 extent = layout.Size() * fontSize;
  // Text 80 wide, centred in 200, starts 60 in. Text larger than the area gives a negative offset,
  // so when centred it sticks out equally on both sides.
  const Vec2 min = area.min + (area.Size() - extent) * AlignmentFactors(align);
  return {min, min + extent};
}

float Label::PreferredLength(int axis) const {
  Cache& shaped = Shaped();
  if (axis == 0) return shaped.naturalWidth * FullSize();
  // A layout already wrapped at this width and at full size can be measured as it is.
  const bool isWrappedAtFullSize =
      shaped.room && shaped.room->x == Rectangle().Width() && shaped.fontSize == FullSize();
  if (wrap && !isWrappedAtFullSize) {
    shaped.layout.Wrap((Rectangle().Width() + TOLERANCE) / FullSize());
    // The layout no longer matches the fitted size, so forgetting the room makes `Fitted` do its
    // work again before the next painting.
    shaped.room.reset();
  }
  return shaped.layout.Size().y * FullSize();
}

void Label::Paint(Painter& painter) const {
  if (text.empty()) return;
  const TextStyle& look = StyleOrDefault();
  // Fitting leaves the cache in place, with the size that it settled on.
  const TextLayout& layout = Fitted();
  const float fontSize = cache->fontSize;
  const Rect bounds = BoundsOf(layout, fontSize);
  std::vector<KeptPicture>& kept = cache->kept;
  // Each piece has a fixed slot for each coat, whether or not that coat is painted: the outline of
  // piece 2 is at 2 * 3 + 1 = 7.
  kept.resize(layout.pieces.size() * COATS);

  const auto paintCoat = [&](const Coat& coat, std::size_t coatIndex) {
    Vec2 pen(0, bounds.max.y - TextLayout::BASELINE * fontSize);
    for (const TextLayout::Line& line : layout.lines) {
      // Each line is aligned by its own width within the bounds of the whole text.
      pen.x = bounds.min.x + (bounds.Width() - line.width * fontSize) * AlignmentFactors(align).x;
      for (std::size_t i = line.begin; i < line.end; i++) {
        PaintPiece(painter, layout.pieces[i], pen + coat.shift, fontSize, coat, kept[i * COATS + coatIndex]);
        pen.x += layout.pieces[i].advance * fontSize;
      }
      pen.y -= TextLayout::LINE_PITCH * fontSize;
    }
  };
  // The style gives its outline and shadow for its own size; dividing makes them ems, which shrink
  // along with the text.
  const float outline = look.outline / look.size;
  // The coats go from back to front. A shadow of 4 in a style of size 40 falls 2 units when the
  // text is fitted at 20.
  if (look.shadow > 0) paintCoat({{0, -look.shadow / look.size * fontSize}, outline, look.ink, false}, 0);
  if (outline > 0) paintCoat({{}, outline, look.ink, false}, 1);
  paintCoat({{}, 0, Tint().WithAlpha(1), true}, 2);
}

const TextStyle& Label::StyleOrDefault() const {
  return style ? *style : *Content::LoadAsset<TextStyle>(DEFAULT_STYLE);
}

float Label::FullSize() const { return size > 0 ? size : StyleOrDefault().size; }

Label::Cache& Label::Shaped() const {
  if (cache) return *cache;
  const auto findSprite = [this](std::string_view name) -> Ref<Sprite> {
    const auto index = ParseInt(name);
    // A number picks from the label's own sprites, and one out of range gives no sprite instead of
    // being tried as a name.
    if (index) return *index >= 0 && *index < std::ssize(sprites) ? sprites[*index] : nullptr;
    // Text may come from outside, so it names no path.
    return name.find_first_of("./\\") == std::string_view::npos ? Content::LoadAsset<Sprite>(name) : nullptr;
  };
  const std::vector<Letter> letters = markup ? ReadMarkup(text, findSprite) : ReadPlain(text);
  cache = std::make_shared<Cache>(
      Cache{letters, TextLayout(letters, Fonts::FaceOfWeight(StyleOrDefault().weight))});
  return *cache;
}

const TextLayout& Label::Fitted() const {
  Cache& shaped = Shaped();
  if (shaped.room == Rectangle().Size()) return shaped.layout;
  shaped.room = Rectangle().Size();

  // A rectangle without a width or a height only marks where the text is.
  const auto limit = [](float length) { return length > 0 ? length + TOLERANCE : TextLayout::UNBOUNDED; };
  const Vec2 room(limit(shaped.room->x), limit(shaped.room->y));
  // Without automatic sizing the smallest size is the full one, so the loop ends after one pass.
  const float smallest = FullSize() * (autoSize ? SMALLEST_SHARE : 1);
  // From 40 the sizes run 40, 38, 36.1 and so on. The lower limit makes the last one exactly 16,
  // where the loop stops.
  for (shaped.fontSize = FullSize();; shaped.fontSize = std::max(shaped.fontSize * SHRINK_STEP, smallest)) {
    // Wrapped again at each size, since smaller letters leave room for more ems in a line.
    if (wrap) shaped.layout.Wrap(room.x / shaped.fontSize);
    const Vec2 extent = shaped.layout.Size() * shaped.fontSize;
    const bool fits = extent.x <= room.x && extent.y <= room.y && !shaped.layout.hasBrokenWord;
    // At the smallest size the layout is accepted even if it does not fit, so the text may exceed
    // its rectangle.
    if (fits || shaped.fontSize <= smallest) return shaped.layout;
  }
}

}  // namespace engine
