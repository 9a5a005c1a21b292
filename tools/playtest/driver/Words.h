#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Reads one line of a scenario from left to right. Double quotes keep spaces in a word, `\"` is a quote,
/// and a word that starts with `#` ends the line. What is missing or malformed throws a `Failure`.
class Words {
 public:
  explicit Words(std::string_view line) : rest(line) {}

  bool IsAtEnd() const;
  std::string Next();
  std::string OneOf(std::initializer_list<std::string_view> choices);
  float Number();
  /// A number that is not negative.
  float Seconds();
  /// At least one.
  std::vector<std::string> Remaining();
  /// The remaining words as one, so that a last argument needs no quotes.
  std::string Phrase();
  /// The rest of the line as it is written.
  std::string RestOfLine();
  void RequireEnd() const;

 private:
  std::string_view rest;
};

}  // namespace playtest
