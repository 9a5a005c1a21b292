/*
 * Turns UTF-8 text into a list of letters and back. `MarkupReader` walks the text once, and a tag
 * it knows either changes the style that later letters receive or adds a letter itself. Anything
 * else, unknown tags included, is decoded by `TakeCharacter` and shown as text. Malformed input
 * never fails: it yields replacement characters.
 */
#include "engine/text/Markup.h"

#include <bit>

#include "engine/assets/Content.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Needs a text that is not empty. Bytes C3 A9 have two leading ones, so 3 is kept from the lead
// and 3 << 6 | 0x29 gives 0xE9.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};
  const std::string_view bytes = text;
  // One byte is always taken, so callers' loops end. On an error just that byte is lost and
  // decoding resumes at the next.
  text.remove_prefix(1);
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > bytes.size()) return REPLACEMENT;

  char32_t code = lead & (0x7F >> length);
  for (const char next : bytes.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return REPLACEMENT;
    code = code << 6 | (next & 0x3F);
  }
  // Refuses codes written longer than needed, such as C0 80 for 0, as well as surrogates and codes
  // past Unicode's end.
  if (code < LOWEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return REPLACEMENT;
  text = bytes.substr(length);
  return code;
}

void AppendCharacter(std::string& text, char32_t code) {
  constexpr unsigned LEADS[] = {0, 0xC0, 0xE0, 0xF0};
  // Counts the bytes after the lead: 0x20AC passes two of the limits and becomes E2 82 AC.
  const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(LEADS[following] | code >> 6 * following);
  for (int i = following - 1; i >= 0; i--) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  tag.remove_prefix(opening.size());
  // Quotes are optional, but are removed only as a pair: a lone one stays in the value.
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ColorNamed(std::string_view name) {
  if (name == "red") return Content::FindColor("negative");
  if (name == "green") return Content::FindColor("positive");
  if (name == "blue") return Content::FindColor("friend");
  if (name == "black") return BLACK;
  return Content::FindColor(name);
}

class MarkupReader {
 public:
  explicit MarkupReader(const SpriteFinder& findSprite) : findSprite(findSprite) {}

  std::vector<Letter> Read(std::string_view text) {
    while (!text.empty()) {
      // A second `<` before any `>` means the first was plain text: in `1 < 2 <b>` only the last
      // opens a tag.
      const auto end = text[0] == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
      if (end != std::string_view::npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Add(TakeCharacter(text));
      }
    }
    return std::move(letters);
  }

 private:
  void Add(char32_t code, Ref<Sprite> sprite = {}) {
    letters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), isStruck, sprite});
  }

  bool ApplyTag(std::string_view tag) {
    if (const auto name = ValueOf(tag, "color=")) {
      const auto color = ColorNamed(*name);
      if (color) colors.push_back(*color);
      // False leaves the tag in the text, so a misspelt colour stays visible.
      return color.has_value();
    }
    if (const auto name = ValueOf(tag, "sprite=")) {
      const Ref<Sprite> sprite = findSprite(*name);
      Add(REPLACEMENT, sprite);
    } else if (tag == "/color") {
      // A closing tag without an opening one is swallowed.
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "br") {
      Add('\n');
    } else if (tag == "s" || tag == "/s") {
      isStruck = tag == "s";
    } else {
      // Every style is bold already.
      return tag == "b" || tag == "/b";
    }
    return true;
  }

  // Held by reference, so the finder must outlive the reader.
  const SpriteFinder& findSprite;
  std::vector<Letter> letters;
  std::vector<Color> colors;
  bool isStruck = false;
};

}  // namespace

std::vector<Letter> ReadPlain(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({TakeCharacter(text)});
  return letters;
}

std::vector<Letter> ReadMarkup(std::string_view text, const SpriteFinder& findSprite) {
  return MarkupReader(findSprite).Read(text);
}

std::string TextOf(const std::vector<Letter>& letters) {
  std::string text;
  for (const Letter& letter : letters) {
    // Sprites have no text and are left out.
    if (!letter.sprite) AppendCharacter(text, letter.code);
  }
  return text;
}

}  // namespace engine
