/*
 * Shapes letters into pieces once, then breaks the pieces into lines as often as the width
 * changes. The constructor gathers neighbouring letters of one face into runs, shapes each run,
 * and wraps without a limit. Wrap rebuilds only the lines, which are index ranges into the pieces.
 */
#include "engine/text/TextLayout.h"

#include "engine/ui/Sprite.h"

namespace engine {
namespace {

bool IsDrawnFromFont(const Letter& letter) { return !letter.sprite && letter.code >= ' '; }

float AdvanceOutsideFont(const Letter& letter) {
  // A sprite of 64 by 32 is 1.2 * 64 / 32 = 2.4 ems wide.
  if (letter.sprite) return TextLayout::SPRITE_HEIGHT * letter.sprite->Size().x / letter.sprite->Size().y;
  return letter.code == '\t' ? 1 : 0;
}

}  // namespace

TextLayout::TextLayout(const std::vector<Letter>& letters, int face) {
  std::vector<std::uint32_t> run;
  for (std::size_t start = 0; start < letters.size();) {
    if (!IsDrawnFromFont(letters[start])) {
      pieces.push_back({.letter = letters[start], .advance = AdvanceOutsideFont(letters[start])});
      start++;
      continue;
    }
    const int runFace = Fonts::FaceFor(letters[start].code, face);
    run.clear();
    for (const Letter& letter : std::span(letters).subspan(start)) {
      if (!IsDrawnFromFont(letter) || Fonts::FaceFor(letter.code, face) != runFace) break;
      run.push_back(letter.code);
    }
    // Glyphs need not match characters one to one, so each finds its letter by index, and start
    // moves on by letters.
    for (const ShapedGlyph& glyph : Fonts::Shape(runFace, run)) {
      pieces.push_back(
          {letters[start + glyph.character], {runFace, glyph.index}, glyph.advance, glyph.offset});
    }
    start += run.size();
  }
  Wrap(UNBOUNDED);
}

void TextLayout::Wrap(float width) {
  lines.clear();
  hasBrokenWord = false;
  Line line{};
  std::optional<Line> upToLastSpace;
  while (line.end < pieces.size()) {
    const Piece& piece = pieces[line.end];
    const bool isSpace = piece.letter.code == ' ';
    if (isSpace) upToLastSpace = line;

    // A line takes at least one piece, however narrow the width, or the loop would never end.
    // Spaces may hang over the edge.
    const bool overflows = !isSpace && line.end > line.begin && line.width + piece.advance > width;
    if (piece.letter.code != '\n' && !overflows) {
      line.width += piece.advance;
      line.end++;
      continue;
    }
    const bool breaksAtSpace = piece.letter.code != '\n' && upToLastSpace;
    const bool breaksWord = piece.letter.code != '\n' && !upToLastSpace;
    hasBrokenWord |= breaksWord;
    lines.push_back(breaksAtSpace ? *upToLastSpace : line);
    // The space or new line at the break is dropped, but the piece that broke a word opens the
    // next line.
    const std::size_t next = lines.back().end + (breaksWord ? 0 : 1);
    line = {next, next, 0};
    upToLastSpace.reset();
  }
  lines.push_back(line);
}

Vec2 TextLayout::Size() const {
  // Wrap leaves at least one line, even for no text. Three lines are 1 + 1.25 * 2 = 3.5 high.
  return {std::ranges::max(lines, {}, &Line::width).width,
          1 + LINE_PITCH * static_cast<float>(lines.size() - 1)};
}

}  // namespace engine
