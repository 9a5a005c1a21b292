/*
 * Reads and writes one UTF-8 character at a time. The table of first characters serves both ways:
 * it rejects overlong forms in reading and picks the length in writing.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace

char32_t ReadUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; i++) {
    // The offending byte is not consumed, so the next call starts on it and no good character is
    // lost.
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    character = character << 6 | (text[at++] & 0x3F);
  }
  const bool isValid =
      character >= FIRST_OF_LENGTH[length - 1] && character <= LAST_CHARACTER && !IsSurrogate(character);
  return isValid ? character : REPLACEMENT_CHARACTER;
}

void AppendUtf8(std::string& text, char32_t character) {
  int trailing = 0;
  while (trailing < 3 && character >= FIRST_OF_LENGTH[trailing + 1]) trailing++;
  // For three bytes, 0xFF80 >> 2 is 0x3FE0, and the cast keeps its low byte 0xE0, the mark of that
  // length.
  const char32_t lengthMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
  text += static_cast<char>(lengthMark | character >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

}  // namespace engine
