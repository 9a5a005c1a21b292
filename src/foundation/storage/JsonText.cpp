/*
 * Turns JSON text into a tree of `JsonNode`s, and text into JSON strings. `Parser` walks the text
 * once with a single position, `at`, choosing by the next character and calling itself for nested
 * values. The first error throws and ends the parse. Numbers keep their spelling, so whoever reads
 * the tree decides how to convert them. The escape tables and surrogate constants serve both
 * directions.
 */
#include "foundation/storage/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Utf8.h"

namespace game {
namespace {

constexpr std::string_view SPACES = " \t\r\n";
// A bare word runs up to one of these or to the end of the text.
constexpr std::string_view WORD_ENDS = " \t\r\n{}[],:\"";
// A character and the letter that escapes it stand at the same place.
constexpr std::string_view ESCAPED = "\"\\\b\t\n\f\r";
constexpr std::string_view ESCAPE_LETTERS = "\"\\btnfr";

// UTF-16 writes a character beyond the basic plane as a high and a low surrogate of ten bits each.
constexpr char32_t HIGH_SURROGATES = 0xD800, LOW_SURROGATES = 0xDC00, BEYOND_BASIC_PLANE = 0x10000;
constexpr char32_t SURROGATE_BITS = 0x3FF;

// Clearing the low ten bits leaves the start of the surrogate range: 0xDE00 becomes 0xDC00, so it
// is a low one.
bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~SURROGATE_BITS) == surrogates; }

class Parser {
 public:
  explicit Parser(std::string_view json) : json(json) {}

  JsonNode ReadValue(int depth) {
    if (depth > JsonNode::MAX_DEPTH) Fail("nested too deeply");
    if (Take('{')) return ReadItems(JsonNode::Kind::Object, '}', depth);
    if (Take('[')) return ReadItems(JsonNode::Kind::List, ']', depth);
    if (Take('"')) return {JsonNode::Kind::String, ReadString()};
    return ReadWord();
  }

 private:
  // Called with the opening bracket already taken. Each pass adds one key and one value to an
  // object, so `keys` and `items` stay the same length. The closer is also tried after a comma, so
  // "[1,]" has one item.
  JsonNode ReadItems(JsonNode::Kind kind, char closer, int depth) {
    JsonNode node{kind};
    while (!Take(closer)) {
      if (kind == JsonNode::Kind::Object) {
        node.keys.push_back(ReadValue(depth + 1));
        if (!Take(':')) Fail("expected ':'");
      }
      node.items.push_back(ReadValue(depth + 1));
      if (Take(closer)) break;
      if (!Take(',')) Fail(fmt::format("expected ',' or '{}'", closer));
    }
    return node;
  }

  JsonNode ReadWord() {
    // At the end of the text the search finds nothing, and `substr` cuts the huge length down to
    // what is left.
    const std::string word(json.substr(at, json.find_first_of(WORD_ENDS, at) - at));
    // Only the first character is tested: "-x" counts as a number here.
    const bool isNumber = word.find_first_of("-0123456789") == 0;
    const bool isBool = word == "true" || word == "false";
    if (!isNumber && !isBool && word != "null") Fail("expected a value");
    at += word.size();
    if (isNumber) return {JsonNode::Kind::Number, word};
    return {isBool ? JsonNode::Kind::Bool : JsonNode::Kind::Null, word};
  }

  std::string ReadString() {
    std::string text;
    for (char c = Next(); c != '"'; c = Next()) {
      if (c != '\\') {
        text += c;
      } else if (const char letter = Next(); letter == 'u') {
        engine::AppendUtf8(text, ReadEscapedCharacter());
      } else {
        // A letter outside the table stands for itself, which is how "\/" becomes "/".
        const std::size_t place = ESCAPE_LETTERS.find(letter);
        text += place == std::string_view::npos ? letter : ESCAPED[place];
      }
    }
    return text;
  }

  char32_t ReadEscapedCharacter() {
    const char32_t first = ReadHexUnit();
    if (IsAmong(LOW_SURROGATES, first)) return engine::REPLACEMENT_CHARACTER;
    if (!IsAmong(HIGH_SURROGATES, first)) return first;
    const std::size_t afterFirst = at;
    if (json.substr(at, 2) == "\\u") {
      at += 2;
      if (const char32_t second = ReadHexUnit(); IsAmong(LOW_SURROGATES, second)) {
        return BEYOND_BASIC_PLANE + ((first & SURROGATE_BITS) << 10 | (second & SURROGATE_BITS));
      }
    }
    // What followed the lone high surrogate was no partner for it, so it is given back and read as
    // a character of its own.
    at = afterFirst;
    return engine::REPLACEMENT_CHARACTER;
  }

  char32_t ReadHexUnit() {
    const std::string_view digits = json.substr(at, 4);
    unsigned unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // Fewer than four digits, whether cut short by another character or by the end of the text,
    // leave `end` too early.
    if (end - digits.data() != 4) Fail("expected four hexadecimal digits");
    at += 4;
    return unit;
  }

  /// Skips spaces, then the character if it is next.
  bool Take(char c) {
    // The search gives `npos` when only spaces are left; the minimum keeps `at` within the text,
    // as `substr` and the index need.
    at = std::min(json.find_first_not_of(SPACES, at), json.size());
    if (at == json.size() || json[at] != c) return false;
    at++;
    return true;
  }

  char Next() {
    if (at == json.size()) Fail("a string is not closed");
    return json[at++];
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{} at character {}", problem, at));
  }

  std::string_view json;
  std::size_t at = 0;
};

void AppendUnit(std::string& json, char32_t unit) {
  json += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view json) { return Parser(json).ReadValue(0); }

const JsonNode* JsonNode::Find(std::string_view key) const {
  // Keys are compared by their text alone. If one is there twice, the first wins.
  for (std::size_t i = 0; i < keys.size(); i++) {
    if (keys[i].text == key) return &items[i];
  }
  return nullptr;
}

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (std::size_t at = 0; at < text.size();) {
    // Looked up before `ReadUtf8` moves `at` past the character.
    const std::size_t place = ESCAPED.find(text[at]);
    const char32_t c = engine::ReadUtf8(text, at);
    if (place != std::string_view::npos) {
      json += {'\\', ESCAPE_LETTERS[place]};
    } else if (c >= ' ' && c <= '~') {
      json += static_cast<char>(c);
    } else if (c < BEYOND_BASIC_PLANE) {
      AppendUnit(json, c);
    } else {
      // The reverse of the parser's sum: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D give
      // 0xD83D. The low ten bits are the same with or without the subtraction, so the next line
      // leaves it out and gives 0xDE00.
      AppendUnit(json, HIGH_SURROGATES | (c - BEYOND_BASIC_PLANE) >> 10);
      AppendUnit(json, LOW_SURROGATES | (c & SURROGATE_BITS));
    }
  }
  json += '"';
}

}  // namespace game
