/*
 * Converts identifiers by walking their ASCII characters and finding words at capitals, separators
 * and the edges of digit runs. The same small character tests serve both the conversion to
 * snake_case and the check for it. The Pascal side instead works on whole words between
 * underscores or blanks.
 */
#include "foundation/text/StringExtensions.h"

namespace game {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '-' || c == '.'; }
// An underscore after a digit already marks the break, so "wave2_boss" gets no second one there.
bool EndsNumber(char before, char c) { return IsDigit(before) && !IsDigit(c) && c != '_'; }
bool StartsNumber(char before, char c) { return IsDigit(c) && !IsDigit(before); }

}  // namespace

std::string StringExtensions::ToSnakeCase(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  std::string snake;
  bool hasMetSeparator = false;
  for (std::size_t i = 0; i < trimmed.size(); i++) {
    const char c = trimmed[i];
    if (IsSeparator(c)) {
      snake += '_';
      hasMetSeparator = true;
      continue;
    }
    if (i > 0 && !hasMetSeparator) {
      // Read from the untrimmed text: stored names were made that way.
      const char before = text[i - 1];
      // Each capital breaks by itself, so "UIRoot" gives "u_i_root".
      if (IsUpper(c) || EndsNumber(before, c) || StartsNumber(before, c)) snake += '_';
    }
    snake += c;
  }
  return ToLower(std::move(snake));
}

bool StringExtensions::IsSnakeCase(std::string_view text) {
  // Starting from an underscore lets a text begin with a digit, as "2_boss" does.
  char before = '_';
  for (const char c : text) {
    if (IsSeparator(c) || IsUpper(c) || EndsNumber(before, c)) return false;
    if (StartsNumber(before, c) && before != '_') return false;
    before = c;
  }
  return true;
}

std::string StringExtensions::ToPascalCase(std::string_view text) {
  // Lowering comes first and loses capitals inside a word: "WaveBoss" gives "Waveboss",
  // "wave_boss" gives "WaveBoss".
  const std::string words = ReplaceAll(ToLower(std::string(Trim(text))), "_", " ");
  std::string pascal;
  for (const std::string_view word : Split(words, ' ')) {
    if (!word.empty()) pascal.append(ToUpper({word.front()})).append(word.substr(1));
  }
  return pascal;
}

bool StringExtensions::IsPascalCase(std::string_view text) {
  return !text.empty() && !IsLower(text.front()) && text.find_first_of("_ ") == std::string_view::npos;
}

}  // namespace game
