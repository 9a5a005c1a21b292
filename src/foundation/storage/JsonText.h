#pragma once

// The grammar of stored JSON, apart from any type: standard JSON, except that an object's key may be any
// value and a number is whatever starts like one.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonNode {
  enum class Kind { Null, Bool, Number, String, List, Object };
  /// Deeper text is refused, so that none can exhaust the stack.
  static constexpr int MAX_DEPTH = 64;

  /// Reads the first value and ignores what follows it. Throws a `JsonError`.
  static JsonNode Parse(std::string_view json);
  /// Null unless this is an object with that member.
  const JsonNode* Find(std::string_view key) const;

  Kind kind = Kind::Null;
  /// A string unescaped; a number or a word as written.
  std::string text;
  /// An object's keys, beside its values in `items`.
  std::vector<JsonNode> keys;
  std::vector<JsonNode> items;
};

/// Appends UTF-8 text as a JSON string of printable ASCII.
void AppendJsonString(std::string& json, std::string_view text);

}  // namespace game
