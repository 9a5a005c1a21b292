/*
 * Takes a scenario line apart by cutting words off the front of `rest`, which views the caller's
 * text and owns nothing. The typed readers build on `Next`, so they share its quoting and its
 * failure when nothing is left.
 */
#include "playtest/driver/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "playtest/driver/Failure.h"

namespace playtest {

bool Words::IsAtEnd() const {
  const std::string_view text = engine::Trim(rest);
  return text.empty() || text.front() == '#';
}

std::string Words::Next() {
  if (IsAtEnd()) throw Failure("a word is missing");
  std::string word;
  bool isQuoted = false;
  for (rest = engine::Trim(rest); !rest.empty(); rest.remove_prefix(1)) {
    if (!isQuoted && (rest.front() == ' ' || rest.front() == '\t')) break;
    if (rest.front() == '"') {
      // Quotes switch the mode and are dropped, even inside a word: `a"b c"d` reads as `ab cd`,
      // and `""` as an empty word.
      isQuoted = !isQuoted;
      continue;
    }
    // Skips the backslash, so that the quote is added as a plain character.
    if (rest.starts_with("\\\"")) rest.remove_prefix(1);
    word += rest.front();
  }
  if (isQuoted) throw Failure("a quote is not closed");
  return word;
}

std::string Words::OneOf(std::initializer_list<std::string_view> choices) {
  std::string word = Next();
  if (std::ranges::find(choices, word) == choices.end()) {
    throw Failure("\"{}\" is not one of {}", word, fmt::join(choices, ", "));
  }
  return word;
}

float Words::Number() {
  const std::string word = Next();
  const auto number = engine::ParseFloat(word);
  if (!number || !std::isfinite(*number)) throw Failure("\"{}\" is not a number", word);
  return *number;
}

float Words::Seconds() {
  const float seconds = Number();
  if (seconds < 0) throw Failure("a time cannot be negative");
  return seconds;
}

std::vector<std::string> Words::Remaining() {
  std::vector<std::string> words{Next()};
  while (!IsAtEnd()) words.push_back(Next());
  return words;
}

std::string Words::Phrase() { return fmt::to_string(fmt::join(Remaining(), " ")); }

// Empties `rest`, so `RequireEnd` holds afterwards. Quotes and `#` stay in the text.
std::string Words::RestOfLine() { return std::string(engine::Trim(std::exchange(rest, {}))); }

void Words::RequireEnd() const {
  if (!IsAtEnd()) throw Failure("\"{}\" is left over", engine::Trim(rest));
}

}  // namespace playtest
