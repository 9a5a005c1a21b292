#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

struct GlyphKey {
  int face = 0;
  /// 0 is the face's sign for a missing character.
  std::uint32_t index = 0;
  /// When not 0, the glyph is grown by this many ems all round.
  float outline = 0;
};

struct GlyphPicture {
  /// White. Empty for a blank glyph.
  Picture picture;
  /// About the pen, in ems.
  Rect bounds;
};

/// Lengths are ems.
struct ShapedGlyph {
  std::uint32_t index;
  /// The first of the characters it stands for.
  std::size_t character;
  float advance;
  Vec2 offset;
};

/// The fonts of the theme, and behind them its `fallbacks` and the rest of the system's. Faces are opened on
/// first use and known by number until the application ends. None of it needs a GL context.
class Fonts {
 public:
  /// By a key of the theme's `font`. If that font is not installed the nearest is taken, with a warning.
  /// Throws when the system has no font at all.
  static int FaceOfWeight(const std::string& weight);
  /// `preferred` if it has the character or no face has.
  static int FaceFor(char32_t character, int preferred);

  /// Fonts by file name, tried in this order before any other fallback. Text that is already shaped keeps its
  /// own.
  static const std::vector<std::string>& FirstFallbacks();
  static void SetFirstFallbacks(std::vector<std::string> fileNames);
  static bool IsInstalled(const std::string& fileName);

  static std::vector<ShapedGlyph> Shape(int face, std::span<const std::uint32_t> characters);
  static GlyphPicture Rasterise(const GlyphKey& glyph, float pixelsPerEm);
};

}  // namespace engine
