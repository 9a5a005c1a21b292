#pragma once

#include "engine/scene/Reflected.h"

namespace engine {

/// One of the `text` styles of the theme, by its name there. Sizes are canvas units.
class TextStyle : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "text_styles";
  static std::unique_ptr<TextStyle> LoadFromContent(std::string_view name);

  /// A key of the theme's `font`.
  std::string weight;
  float size = 36;
  Color color;
  /// Outside the glyph.
  float outline = 0;
  /// Downwards.
  float shadow = 0;
  /// Of the outline and the shadow.
  Color ink = BLACK;

  STEELHOLD_FIELDS(TextStyle, Asset)
};

}  // namespace engine
