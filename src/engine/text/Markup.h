#pragma once

// Reads a label's text, with its tags for colours, sprites and line breaks, into letters.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

/// One character, or one inline sprite, with what the markup around it says.
struct Letter {
  char32_t code = 0;
  std::optional<Color> color;
  bool isStruck = false;
  Ref<Sprite> sprite;
};

/// Finds the sprite that `<sprite=...>` names; null for none.
using SpriteFinder = std::function<Ref<Sprite>(std::string_view name)>;

/// Takes the text as it stands. Each byte that is not valid UTF-8 becomes the replacement character.
std::vector<Letter> ReadPlain(std::string_view text);

/// Never fails: a tag may be left open or closed twice, and one that is not understood is kept as text.
std::vector<Letter> ReadMarkup(std::string_view text, const SpriteFinder& findSprite);

/// The characters as UTF-8, without the sprites.
std::string TextOf(const std::vector<Letter>& letters);

}  // namespace engine
