/*
 * Reads YAML into immutable nodes that know their file and line, answers typed questions about
 * them, and makes changed copies. Parse first checks the text for bad bytes, then YamlReader
 * copies the parser's tree recursively into Body objects. Copies of a node share one Body, so
 * With, Without and MergedWith build new nodes and leave the old ones untouched. Refusals are
 * thrown as ContentError with a place.
 */
#include "engine/core/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/core/Utf8.h"

namespace engine {

// Only the member that matches `kind` is filled. The others stay empty, which lets Items and
// Entries serve a null body too.
struct DataNode::Body {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string text;
  std::vector<DataNode> items;
  std::vector<Entry> entries;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// Turns the parser's tree into ours.
class YamlReader {
 public:
  /// `textSize` sets how many values the file may hold once every alias in it is written out in full.
  YamlReader(const std::string& fileName, std::size_t textSize)
      : file(std::make_shared<std::string>(fileName)), valuesLeft(MIN_VALUES + VALUES_PER_BYTE * textSize) {}

  /// A value under a key is placed on the key's line, which is where a reader looks for it.
  DataNode Read(const YAML::Node& node, int line, int depth) {
    using Kind = DataNode::Body::Kind;
    DataNode::Body body{.file = file, .line = line};
    if (depth > MAX_DEPTH) Fail(line, "this is nested too deeply, or contains itself");
    // Aliases of aliases would otherwise grow a few hundred bytes into more than any memory holds.
    if (valuesLeft-- == 0) Fail(line, "its aliases repeat more values than a file of its size may hold");
    // A null matches none of these branches and keeps Kind::Null, but it still gets a body and so
    // a line to report.
    if (node.IsScalar()) {
      body.kind = Kind::Scalar;
      body.text = node.Scalar();
    } else if (node.IsSequence()) {
      body.kind = Kind::List;
      for (const YAML::Node& item : node) body.items.push_back(Read(item, LineOf(item), depth + 1));
    } else if (node.IsMap()) {
      body.kind = Kind::Map;
      for (const auto& pair : node) ReadEntry(body.entries, pair.first, pair.second, depth);
    }
    return DataNode(std::make_shared<DataNode::Body>(std::move(body)));
  }

  [[noreturn]] void Fail(int line, std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", *file, line, problem));
  }

 private:
  static constexpr int MAX_DEPTH = 100;
  // The game's own files hold less than one value for every two bytes.
  static constexpr std::size_t MIN_VALUES = 10'000;
  // A file of 1,000 bytes may hold 10,000 + 4 * 1,000 = 14,000 values; the next one fails.
  static constexpr std::size_t VALUES_PER_BYTE = 4;

  static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

  void ReadEntry(std::vector<DataNode::Entry>& entries, const YAML::Node& key, const YAML::Node& value,
                 int depth) {
    // Entries are looked up by text, so a list or a map cannot serve as a key.
    if (!key.IsScalar()) Fail(LineOf(key), "a key must be a plain word");
    for (const auto& entry : entries) {
      if (entry.first == key.Scalar()) Fail(LineOf(key), fmt::format("'{}' is written twice", entry.first));
    }
    entries.emplace_back(key.Scalar(), Read(value, LineOf(key), depth + 1));
  }

  std::shared_ptr<const std::string> file;
  std::size_t valuesLeft;
};

namespace {

auto FindEntry(auto& entries, std::string_view key) {
  return std::find_if(entries.begin(), entries.end(),
                      [key](const auto& entry) { return entry.first == key; });
}

/// The parser passes on bytes that are not UTF-8, so a file in another encoding would load with garbled
/// names, and it reports stray control bytes as riddles. Zero when all is well.
int FirstLineThatIsNotText(std::string_view text) {
  constexpr std::string_view WRITTEN_REPLACEMENT = "\xEF\xBF\xBD";
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t character = ReadUtf8(text, at);
    if (character == '\n') line++;
    const bool isControl = character < 0x20 && character != '\t' && character != '\n' && character != '\r';
    // ReadUtf8 has moved `at` past the character, so the bytes from `start` tell a replacement
    // character written in the file, which is allowed, from one that stands for bad bytes.
    if (isControl ||
        (character == REPLACEMENT_CHARACTER && text.substr(start, at - start) != WRITTEN_REPLACEMENT))
      return line;
  }
  return 0;
}

}  // namespace

DataNode DataNode::ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("{}:1: the file cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

DataNode DataNode::Parse(const std::string& text, const std::string& fileName) {
  YamlReader reader(fileName, text.size());
  if (const int line = FirstLineThatIsNotText(text))
    reader.Fail(line, "this is not text: the file is damaged or in another encoding");
  try {
    return reader.Read(YAML::Load(text), 1, 0);
  } catch (const YAML::Exception& error) {
    // Only the parser's own errors are translated here, and it counts lines from zero. A
    // ContentError from the reader passes through with its place.
    reader.Fail(error.mark.line + 1, error.msg);
  }
}

// Null comes in two forms: a default node without a body, and an empty value read from a file,
// which has one.
bool DataNode::IsNull() const { return !body || body->kind == Body::Kind::Null; }
bool DataNode::IsScalar() const { return body && body->kind == Body::Kind::Scalar; }
bool DataNode::IsList() const { return body && body->kind == Body::Kind::List; }
bool DataNode::IsMap() const { return body && body->kind == Body::Kind::Map; }

const std::string& DataNode::Text() const {
  if (!IsScalar()) Fail("a single value is expected here");
  return body->text;
}

float DataNode::Float() const {
  const auto value = ParseFloat(Text());
  if (!value || !std::isfinite(*value)) Fail(fmt::format("'{}' is not a number", Text()));
  return *value;
}

int DataNode::Int() const {
  const auto value = ParseInt(Text());
  if (!value) Fail(fmt::format("'{}' is not a whole number", Text()));
  return *value;
}

bool DataNode::Bool() const {
  if (Text() != "true" && Text() != "false") Fail(fmt::format("'{}' is neither true nor false", Text()));
  return Text() == "true";
}

// The static empty list serves a node without a body. Otherwise the reference points into the
// shared body and lasts only while some copy of the node does.
const std::vector<DataNode>& DataNode::Items() const {
  static const std::vector<DataNode> NONE;
  if (!IsNull() && !IsList()) Fail("a list is expected here");
  return body ? body->items : NONE;
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
  static const std::vector<Entry> NONE;
  if (!IsNull() && !IsMap()) Fail("a map is expected here");
  return body ? body->entries : NONE;
}

// A missing key gives a null node, whose own lookups give null again, so node["a"]["b"] needs no
// check for "a". That node has no place, and a failure on it reads "content:0". Indexing a scalar
// or a list throws.
const DataNode& DataNode::operator[](std::string_view key) const {
  static const DataNode ABSENT;
  const auto entry = FindEntry(Entries(), key);
  return entry == Entries().end() ? ABSENT : entry->second;
}

// Unlike operator[], this does not throw on a scalar or a list. A key written with a null value
// counts as present.
bool DataNode::Has(std::string_view key) const {
  return IsMap() && FindEntry(Entries(), key) != Entries().end();
}

// A key written without a value counts as missing too. The error is raised on this node, because
// an absent one has no place.
const DataNode& DataNode::Required(std::string_view key) const {
  if ((*this)[key].IsNull()) Fail(fmt::format("'{}' is missing", key));
  return (*this)[key];
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      // Raised on the value, which the reader placed on its key's line, so the message points at
      // the unknown word.
      value.Fail(fmt::format("unknown key '{}'; the keys here are {}", key, fmt::join(keys, ", ")));
    }
  }
}

DataNode DataNode::Make(Body made) const {
  if (body) {
    made.file = body->file;
    made.line = body->line;
  }
  return DataNode(std::make_shared<Body>(std::move(made)));
}

DataNode DataNode::MakeText(std::string text) const {
  return Make({.kind = Body::Kind::Scalar, .text = std::move(text)});
}

DataNode DataNode::MakeNumber(float number) const { return MakeText(NumberText(number)); }

DataNode DataNode::MakeNumbers(std::initializer_list<float> numbers) const {
  std::vector<DataNode> items;
  for (const float number : numbers) items.push_back(MakeNumber(number));
  return MakeList(std::move(items));
}

DataNode DataNode::MakeList(std::vector<DataNode> items) const {
  return Make({.kind = Body::Kind::List, .items = std::move(items)});
}

DataNode DataNode::MakeMap(std::vector<Entry> entries) const {
  return Make({.kind = Body::Kind::Map, .entries = std::move(entries)});
}

// A known key keeps its position and a new one goes last. A null node becomes a map with one
// entry; a scalar or a list throws.
DataNode DataNode::With(std::string_view key, DataNode value) const {
  std::vector<Entry> entries = Entries();
  if (const auto entry = FindEntry(entries, key); entry != entries.end()) {
    entry->second = std::move(value);
  } else {
    entries.emplace_back(key, std::move(value));
  }
  return MakeMap(std::move(entries));
}

DataNode DataNode::Without(std::string_view key) const {
  if (!Has(key)) return *this;
  std::vector<Entry> entries = Entries();
  entries.erase(FindEntry(entries, key));
  return MakeMap(std::move(entries));
}

// {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}: shared keys recurse and
// stay in position, new keys go last. Lists are not joined; the one in `over` replaces the other
// whole.
DataNode DataNode::MergedWith(const DataNode& over) const {
  if (over.IsNull()) return body ? *this : over;
  if (!IsMap() || !over.IsMap()) return over;
  std::vector<Entry> entries = Entries();
  for (const auto& [key, value] : over.Entries()) {
    if (const auto entry = FindEntry(entries, key); entry != entries.end()) {
      entry->second = entry->second.MergedWith(value);
    } else {
      entries.emplace_back(key, value);
    }
  }
  // Made from `over`, so the merged map reports the overriding place, while untouched entries keep
  // theirs.
  return over.MakeMap(std::move(entries));
}

const std::string& DataNode::File() const {
  static const std::string UNKNOWN = "content";
  return body && body->file ? *body->file : UNKNOWN;
}

std::string DataNode::Where() const { return fmt::format("{}:{}", File(), body ? body->line : 0); }

void DataNode::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace engine
