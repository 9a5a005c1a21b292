/*
 * Makes spoiled variants of a sound stored value, for tests that start the game with them. A light
 * scanner splits a JSON text into names, numbers and texts, each with its field, and Replace swaps
 * those of one kind for something else. DamagesToAllOf spoils a value as a whole, and
 * DamagesToFieldsOf spoils one field at a time. The text is cut and joined but never parsed, so
 * all that is not replaced stays exactly as it was.
 */
#include "reliability/Damage.h"

#include <limits>
#include <optional>
#include <set>

#include "engine/core/Text.h"

using engine::StoredValue;

namespace {

/// Far beyond any table's end, and yet within what the readers take for plausible.
constexpr int LARGE = 99'999'999;

/// A value of a JSON text, or the name of a field, with the field that it belongs to.
struct Token {
  enum class Kind { Name, Number, Text };

  Kind kind;
  std::size_t begin, end;
  std::string field;
};

std::vector<Token> TokensOf(const std::string& json) {
  std::vector<Token> tokens;
  std::string field;
  // Looks for the next quote, minus or digit and skips the rest, such as brackets, true and null.
  // From {"a":5,"b":"x"} come the name a, the number 5 in a, the name b and the text x in b.
  for (std::size_t begin = 0; (begin = json.find_first_of("\"-0123456789", begin)) != std::string::npos;) {
    const bool isQuoted = json[begin] == '"';
    const std::size_t end = isQuoted
                                ? json.find('"', begin + 1) + 1
                                : std::min(json.find_first_not_of("-+.eE0123456789", begin), json.size());
    // With end at the size this reads the terminating null character, which std::string allows.
    const bool isKey = json[end] == ':';
    // Set before the token is stored, so a name carries itself as its field. It stays in force
    // until the next name, so all elements of an array belong to the field before it.
    if (isKey && isQuoted) field = json.substr(begin + 1, end - begin - 2);
    if (isQuoted) tokens.push_back({isKey ? Token::Kind::Name : Token::Kind::Text, begin, end, field});
    // An unquoted key such as the 1 in {1:{...}} gives no token and leaves the field alone, so
    // replacing numbers does not touch it.
    if (!isQuoted && !isKey) tokens.push_back({Token::Kind::Number, begin, end, field});
    begin = end;
  }
  return tokens;
}

/// In one field, or with none in all.
std::string Replace(std::string json, Token::Kind kind, const std::optional<std::string>& field,
                    const std::string& replacement) {
  const std::vector<Token> tokens = TokensOf(json);
  // From back to front, because a replacement of another length moves everything behind it, while
  // the positions before it stay valid.
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    // Without a field the token is compared with itself, so every field matches.
    if (token->kind != kind || field.value_or(token->field) != token->field) continue;
    json.replace(token->begin, token->end - token->begin, replacement);
  }
  return json;
}

StoredValue WithNumber(const StoredValue& sound, int number) {
  // The kind of the value is kept, so only the number is wrong and not the type; in a text every
  // number is replaced.
  if (std::holds_alternative<int>(sound)) return number;
  if (std::holds_alternative<float>(sound)) return static_cast<float>(number);
  return Replace(std::get<std::string>(sound), Token::Kind::Number, {}, std::to_string(number));
}

}  // namespace

std::vector<Damage> DamagesToAllOf(const StoredValue& sound) {
  const auto* text = std::get_if<std::string>(&sound);
  return {
      {"garbage", "\xff\xfe{[\"%s{0}\t", true},
      {"the wrong kind", std::holds_alternative<float>(sound) ? StoredValue(7) : StoredValue(-2.5e30f), true},
      {"the greatest number", WithNumber(sound, std::numeric_limits<int>::max())},
      {"the least number", WithNumber(sound, std::numeric_limits<int>::min())},
      {"a large number", WithNumber(sound, LARGE)},
      {"another record", R"({"levels":[{"path":"levels/Gone"}],"levelName":"gone","wave":[3]})"},
      {"other content", text ? Replace(*text, Token::Kind::Text, {}, "\"gone\"") : StoredValue(77)},
  };
}

std::vector<Damage> DamagesToFieldsOf(const StoredValue& sound) {
  const auto* json = std::get_if<std::string>(&sound);
  if (!json) return {};
  std::set<std::string> fields;
  for (const Token& token : TokensOf(*json)) fields.insert(token.field);

  std::vector<Damage> damages;
  for (const std::string& field : fields) {
    const auto add = [&](std::string_view how, Token::Kind kind, const std::string& replacement) {
      std::string spoiled = Replace(*json, kind, field, replacement);
      // An unchanged text means that the field has no token of this kind, so a field of words gets
      // no case for large numbers.
      if (spoiled != *json) damages.push_back({fmt::format("{} {}", field, how), std::move(spoiled)});
    };
    add("large", Token::Kind::Number, std::to_string(LARGE));
    add("negative", Token::Kind::Number, "-3");
    add("unknown", Token::Kind::Text, "\"gone\"");
    // Only the name is changed and the value stays, so a reader finds the field missing and an
    // unknown one in its place.
    add("missing", Token::Kind::Name, "\"unheardOf\"");
  }
  return damages;
}
