/*
 * Converts any value described by a `TypeInfo` to JSON and back. `Writer` goes through the type
 * description and appends to one string; `Read` goes through a parsed tree with the same
 * description and fills a value that already exists. Whatever the text lacks, or holds in another
 * kind, therefore keeps what the value had. Errors in the text or in a map's key are thrown as
 * `JsonError` and stop at `TryRead`, which turns them into a message. `Fits` is the one place that
 * says which JSON kinds a type accepts.
 */
#include "foundation/storage/QuorJson.h"

#include <unordered_set>

#include "foundation/core/Extensions.h"
#include "foundation/storage/JsonText.h"

namespace game {
namespace {

// Told apart from real errors in `GetFromJsonByType`, which does not log it.
constexpr const char* OTHER_KIND = "it is a value of another kind";

using Kind = TypeInfo::Kind;
using reflection::As;

// ---- The stored shapes of the engine's value types

/// The member names of a type that is a row of floats; empty for any other.
std::string_view AxesOf(Kind kind) {
  // The letters follow the order of the floats in memory, since a letter's index is also the
  // offset that `AxisOf` uses.
  switch (kind) {
    case Kind::Vec2:
      return "xy";
    case Kind::Vec3:
      return "xyz";
    case Kind::Vec4:
      return "xyzw";
    case Kind::Color:
      return "rgba";
    default:
      return "";
  }
}

// Counts on the type being floats laid side by side, so call it only for types that have axes. It
// gives a writable reference even from a const pointer; the writer only reads through it.
float& AxisOf(const void* value, std::size_t axis) {
  return As<float>(static_cast<const std::byte*>(value) + axis * sizeof(float));
}

// The stored form of one curve key. The weights and the mode are written as 0 and ignored on
// reading, because `Curve::Key` is built from time, value and tangents alone.
struct CurveKey {
  float inTangent = 0, outTangent = 0, inWeight = 0, outWeight = 0;
  int weightedMode = 0;
  float time = 0, value = 0;

  STEELHOLD_RECORD(CurveKey, inTangent, outTangent, inWeight, outWeight, weightedMode, time, value)
};

/// A named ease has no keys, so it is stored as samples.
std::vector<CurveKey> StoredKeys(const Curve& curve) {
  constexpr int EASE_SEGMENTS = 16;
  std::vector<Curve::Key> keys = curve.Keys();
  if (keys.empty()) {
    // Both ends are included, which makes 17 samples: 0, 1/16, 2/16 and so on up to 1.
    for (int i = 0; i <= EASE_SEGMENTS; i++) {
      const float time = static_cast<float>(i) / EASE_SEGMENTS;
      keys.push_back({time, curve.Evaluate(time)});
    }
    keys = Curve::Smooth(keys).Keys();
  }
  std::vector<CurveKey> stored;
  for (const Curve::Key& key : keys) {
    stored.push_back(
        {.inTangent = key.inTangent, .outTangent = key.outTangent, .time = key.time, .value = key.value});
  }
  return stored;
}

/// Reads "2024-05-31T18:30:00Z".
std::optional<DateTime> ParseIsoDate(std::string_view text) {
  constexpr std::string_view SHAPE = "0000-00-00T00:00:00Z";
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  // Comparing both ranges to their ends also checks the length. After this each slice below lies
  // within the text and is all digits, so `ParseInt` may be dereferenced.
  if (!std::equal(text.begin(), text.end(), SHAPE.begin(), SHAPE.end(), fits)) return std::nullopt;
  const auto at = [&](std::size_t start, std::size_t length = 2) {
    return *ParseInt(text.substr(start, length));
  };
  const CivilTime civil{at(0, 4), at(5), at(8), at(11), at(14), at(17)};
  if (civil.year < 1 || civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.day > 31)
    return std::nullopt;
  // The text is in UTC, but the result is given in local time.
  return DateTime::FromCivil(civil, DateTime::Kind::Utc).ToLocal();
}

// ---- Writing

class Writer {
 public:
  void Write(const TypeInfo& type, const void* value) {
    // Reached for a null at the root, in a list or as a map's value. A null member of an object
    // never gets this far, as `WriteMember` leaves it out.
    if (IsNull(type, value)) {
      json += "null";
      return;
    }
    switch (type.kind) {
      case Kind::Bool:
        json += As<bool>(value) ? "true" : "false";
        break;
      case Kind::Int:
      case Kind::Enum:
        // Enums are saved by number, so renaming a value keeps old saves readable while
        // renumbering does not. `ReadEnum` takes names as well.
        json += std::to_string(As<int>(value));
        break;
      case Kind::LayerMask:
        json += std::to_string(static_cast<int>(As<LayerMask>(value).bits));
        break;
      case Kind::Long:
        json += std::to_string(As<std::int64_t>(value));
        break;
      case Kind::Float:
        WriteNumber(As<float>(value));
        break;
      case Kind::Double:
        WriteNumber(As<double>(value));
        break;
      case Kind::String:
        AppendJsonString(json, As<std::string>(value));
        break;
      case Kind::DateTime:
        // The member is called "iso" but holds the binary text of the date; `ReadDateTime` accepts
        // either form.
        WriteTyped("DateTime", "iso", Extensions::ToBinaryString(As<DateTime>(value)));
        break;
      case Kind::Curve:
        WriteTyped("AnimationCurve", "keys", StoredKeys(As<Curve>(value)));
        break;
      case Kind::Optional:
        // A full optional leaves no trace of itself in the JSON: an optional 5 is written as 5.
        Write(type.elementType(), type.elementAt(value, 0));
        break;
      case Kind::List:
      case Kind::Map:
        WriteSequence(type, value);
        break;
      default:
        WriteObject(type, value);
    }
  }

  std::string json;

 private:
  // References and data never have a stored form, so they count as null whatever they hold.
  static bool IsNull(const TypeInfo& type, const void* value) {
    return type.kind == Kind::Reference || type.kind == Kind::Data ||
           (type.kind == Kind::Optional && type.size(value) == 0);
  }

  /// JSON has no word for what is not finite, and one such field must not cost the whole record.
  template <class T>
  void WriteNumber(T number) {
    constexpr T LARGEST = std::numeric_limits<T>::max();
    // NaN becomes 0, and an infinity becomes the largest finite number of its sign.
    json += NumberText(std::isnan(number) ? 0 : Clamp(number, -LARGEST, LARGEST));
  }

  // Writes an object with its type's name and one member, such as
  // {"__type":"AnimationCurve","keys":[...]}. Reading looks only for the second member.
  template <class T>
  void WriteTyped(const std::string& typeName, std::string_view member, const T& value) {
    json += '{';
    WriteMember("__type", TypeOf<std::string>(), &typeName);
    WriteMember(member, TypeOf<T>(), &value);
    json += '}';
  }

  void WriteSequence(const TypeInfo& type, const void* sequence) {
    const bool isMap = type.kind == Kind::Map;
    json += isMap ? '{' : '[';
    for (std::size_t i = 0; i < type.size(sequence); i++) {
      if (i > 0) json += ',';
      if (isMap) {
        // Keys are written like any other value, so a map from integers gives {3:"a"} with a bare
        // key, which the parser accepts.
        Write(type.keyType(), type.keyAt(sequence, i));
        json += ':';
      }
      Write(type.elementType(), type.elementAt(sequence, i));
    }
    json += isMap ? '}' : ']';
  }

  void WriteObject(const TypeInfo& type, const void* value) {
    json += '{';
    // Records bring fields and rows of floats bring axes; `AxesOf` is empty for the rest, so the
    // second loop then adds nothing.
    for (const FieldInfo& field : type.fields) WriteMember(field.name, field.type(), field.In(value));
    const std::string_view axes = AxesOf(type.kind);
    for (std::size_t i = 0; i < axes.size(); i++)
      WriteMember(axes.substr(i, 1), TypeOf<float>(), &AxisOf(value, i));
    json += '}';
  }

  void WriteMember(std::string_view name, const TypeInfo& type, const void* value) {
    if (IsNull(type, value)) return;
    // A brace at the end means that no member has been written yet. This still works when earlier
    // members were null and skipped, where a count of fields would leave a stray comma.
    if (json.back() != '{') json += ',';
    AppendJsonString(json, name);
    json += ':';
    Write(type, value);
  }
};

// ---- Reading

void Read(const JsonNode& node, const TypeInfo& type, void* value);

/// Whether the node is of a kind that the type is read from.
bool Fits(const JsonNode& node, const TypeInfo& type) {
  // An optional accepts what its element accepts, so null fits nothing and leaves the old value in
  // place. Dates, curves, maps, records and rows of floats fall to the default and need an object.
  switch (type.kind) {
    case Kind::Bool:
      return node.kind == JsonNode::Kind::Bool;
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double:
    case Kind::LayerMask:
      return node.kind == JsonNode::Kind::Number;
    case Kind::String:
      return node.kind == JsonNode::Kind::String;
    case Kind::Enum:
      return node.kind == JsonNode::Kind::Number || node.kind == JsonNode::Kind::String;
    case Kind::List:
      return node.kind == JsonNode::Kind::List;
    case Kind::Optional:
      return Fits(node, type.elementType());
    case Kind::Reference:
    case Kind::Data:
      return false;
    default:
      return node.kind == JsonNode::Kind::Object;
  }
}

int ReadEnum(const JsonNode& node, const EnumTable& table) {
  // The text is tried as a number whatever the node's kind, so "2" in quotes works like 2. A
  // number that is no integer gives 0, while an unknown name throws and ends the whole read.
  if (const auto number = ParseInt(node.text)) return *number;
  if (node.kind == JsonNode::Kind::Number) return 0;
  if (const auto named = table.ValueOf(node.text)) return *named;
  throw JsonError(fmt::format("{} has no value '{}'", table.name, node.text));
}

void ReadDateTime(const JsonNode& node, DateTime& time) {
  if (const JsonNode* iso = node.Find("iso")) {
    // `time` is also the fallback, so text in neither form leaves the date as it was.
    time = ParseIsoDate(iso->text).value_or(Extensions::ToDateTime(iso->text, time));
  }
}

void ReadCurve(const JsonNode& node, Curve& curve) {
  std::vector<CurveKey> stored;
  if (const JsonNode* keys = node.Find("keys")) Read(*keys, TypeOf<std::vector<CurveKey>>(), &stored);
  std::vector<Curve::Key> keys;
  for (const CurveKey& key : stored) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  // A curve cannot be emptied by its JSON: without keys the old one stays.
  if (!keys.empty()) curve = Curve(std::move(keys));
}

/// A key may be written with or without quotes, whatever its type.
void ReadKey(JsonNode key, const TypeInfo& type, void* value) {
  // The key is a copy, so it can be changed here. For a string key a bare 5 becomes "5"; for an
  // integer key the quoted "5" is parsed again into a number. An enum's name already fits as a
  // string and is left alone.
  if (key.kind == JsonNode::Kind::Number && type.kind == Kind::String) key.kind = JsonNode::Kind::String;
  if (key.kind == JsonNode::Kind::String && !Fits(key, type)) key = JsonNode::Parse(key.text);
  // A value of the wrong kind is skipped, but a key must throw, as its entry would otherwise land
  // under a default key.
  if (!Fits(key, type)) throw JsonError(fmt::format("the key '{}' is no {}", key.text, type.Name()));
  Read(key, type, value);
}

/// Drops what the initialiser put there, and makes room for fresh elements.
void Refill(const TypeInfo& type, void* sequence, std::size_t size) {
  // Growing from zero is what makes the elements new. A single resize would keep old ones, and
  // members missing from the JSON would show their values.
  type.resize(sequence, 0);
  type.resize(sequence, size);
}

void ReadSequence(const JsonNode& node, const TypeInfo& type, void* sequence) {
  Refill(type, sequence, node.items.size());
  std::unordered_set<std::string> seenKeys;
  for (std::size_t i = 0; i < node.items.size(); i++) {
    if (type.kind == Kind::Map) {
      void* key = type.keyAt(sequence, i);
      ReadKey(node.keys[i], type.keyType(), key);
      // Keys are compared as they are written back, not as they were spelled, so 1 and "1" in a
      // map from integers count as the same key.
      if (!seenKeys.insert(QuorJson::ToJson(type.keyType(), key)).second) {
        throw JsonError(fmt::format("the key '{}' is there twice", node.keys[i].text));
      }
    }
    // An element of the wrong kind keeps its fresh value, and its place, so later elements do not
    // move up.
    Read(node.items[i], type.elementType(), type.elementAt(sequence, i));
  }
}

void ReadObject(const JsonNode& node, const TypeInfo& type, void* value) {
  // The type's fields lead, not the JSON's members: unknown members are passed over and missing
  // ones leave their field alone.
  for (const FieldInfo& field : type.fields) {
    if (const JsonNode* member = node.Find(field.name)) Read(*member, field.type(), field.In(value));
  }
  const std::string_view axes = AxesOf(type.kind);
  for (std::size_t i = 0; i < axes.size(); i++) {
    if (const JsonNode* member = node.Find(axes.substr(i, 1)))
      Read(*member, TypeOf<float>(), &AxisOf(value, i));
  }
}

void Read(const JsonNode& node, const TypeInfo& type, void* value) {
  // The only guard for the branches below, which rely on the node's kind. It runs again for each
  // nested value, so one bad field does not spoil its neighbours.
  if (!Fits(node, type)) return;
  switch (type.kind) {
    case Kind::Bool:
      As<bool>(value) = node.text == "true";
      break;
    case Kind::Int:
      // The node is a number only by its first character, so the conversion can still fail; the
      // field then becomes 0 and does not keep its old value. The other numeric kinds do the same.
      As<int>(value) = ParseInt(node.text).value_or(0);
      break;
    case Kind::LayerMask:
      As<LayerMask>(value).bits = ParseInt(node.text).value_or(0);
      break;
    case Kind::Long:
      As<std::int64_t>(value) = ParseLong(node.text).value_or(0);
      break;
    case Kind::Float:
      As<float>(value) = ParseFloat(node.text).value_or(0);
      break;
    case Kind::Double:
      As<double>(value) = ParseDouble(node.text).value_or(0);
      break;
    case Kind::String:
      As<std::string>(value) = node.text;
      break;
    case Kind::Enum:
      As<int>(value) = ReadEnum(node, *type.enumTable);
      break;
    case Kind::DateTime:
      ReadDateTime(node, As<DateTime>(value));
      break;
    case Kind::Curve:
      ReadCurve(node, As<Curve>(value));
      break;
    case Kind::Optional:
      // `Fits` has already matched the node with the element's type, so the optional is filled
      // only when there is something to read into it.
      Refill(type, value, 1);
      Read(node, type.elementType(), type.elementAt(value, 0));
      break;
    case Kind::List:
    case Kind::Map:
      ReadSequence(node, type, value);
      break;
    default:
      ReadObject(node, type, value);
  }
}

}  // namespace

std::string QuorJson::ToJson(const TypeInfo& type, const void* value) {
  Writer writer;
  writer.Write(type, value);
  return std::move(writer.json);
}

bool QuorJson::GetFromJsonByType(std::string_view json, const TypeInfo& type, void* value) {
  // Blank text is what an unset key or a stored null looks like, so it returns false without a log
  // entry.
  if (Trim(json).empty()) return false;
  const std::string problem = TryRead(json, type, value);
  // False is also returned for a value of another kind, but only text or keys that could not be
  // read are logged.
  if (!problem.empty() && problem != OTHER_KIND)
    LogError("{} have error json info {}", FullTypeName(*type.type), problem);
  return problem.empty();
}

std::string QuorJson::TryRead(std::string_view json, const TypeInfo& type, void* value) {
  try {
    // The whole text is parsed before `value` is touched, so a syntax error changes nothing. An
    // error thrown later, by a map's key or an enum's name, leaves what was read up to then.
    const JsonNode root = JsonNode::Parse(json);
    Read(root, type, value);
    return Fits(root, type) ? "" : OTHER_KIND;
  } catch (const JsonError& error) {
    return error.what();
  }
}

}  // namespace game
