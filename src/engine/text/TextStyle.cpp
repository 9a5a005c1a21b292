/*
 * Builds a text style from its entry in the theme, then checks that the font has its weight and
 * that its size is above zero.
 */
#include "engine/text/TextStyle.h"

#include "engine/assets/Content.h"

namespace engine {

STEELHOLD_REGISTER(TextStyle)

std::unique_ptr<TextStyle> TextStyle::LoadFromContent(std::string_view name) {
  const DataNode& theme = Content::Data("theme.yaml");
  const DataNode& data = theme["text"][name];
  // A name that the theme lacks gives null, not a failure.
  if (!data) return nullptr;
  data.AllowOnly({"weight", "size", "color", "outline", "shadow"});

  auto style = std::make_unique<TextStyle>();
  style->weight = data.Required("weight").Text();
  style->size = data.Required("size").Float();
  style->color = Content::Read<Color>(data.Required("color"));
  style->outline = data.Required("outline").Float();
  style->shadow = data.Required("shadow").Float();
  // Ink comes from the theme's colours, so all styles loaded here share it.
  style->ink = Content::Read<Color>(theme["colors"].Required("ink"));
  if (!theme["font"].Has(style->weight)) data.Fail("the theme's font has no such weight");
  if (style->size <= 0) data.Fail("a text style needs a size");
  return style;
}

}  // namespace engine
