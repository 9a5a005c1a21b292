#pragma once

#include <limits>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace engine {

/// Shaped text, broken into lines. Lengths are ems, so one layout serves every size.
struct TextLayout {
  static constexpr float LINE_PITCH = 1.25f;
  /// A line is one em high, with its capitals in the middle and its baseline this far down.
  static constexpr float BASELINE = 0.865f;
  static constexpr float SPRITE_HEIGHT = 1.2f;
  static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

  struct Piece {
    Letter letter;
    GlyphKey glyph;
    float advance = 0;
    Vec2 offset;
  };

  struct Line {
    std::size_t begin, end;
    float width;
  };

  /// Shapes the letters in that face, or in a fallback for those it lacks, and breaks only at new lines.
  TextLayout(const std::vector<Letter>& letters, int face);

  /// Breaks at spaces, and inside a word that is longer than a line.
  void Wrap(float width);
  Vec2 Size() const;

  std::vector<Piece> pieces;
  std::vector<Line> lines;
  /// Whether the last wrapping had to break a word.
  bool hasBrokenWord = false;
};

}  // namespace engine
