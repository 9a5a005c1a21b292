/*
 * Reads the values that hold no others from data nodes into memory described by a `TypeInfo`.
 * `ReadPlainValue` picks a reader by kind, and each reader accepts the short forms that suit its
 * type, such as one number for a whole vector. What does not fit ends in `DataNode::Fail`, which
 * does not return. The layer names are read from their file on first use and then shared by layer
 * values, layer masks and lookups from code.
 */
#include "engine/assets/PlainValues.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

using Kind = TypeInfo::Kind;
using reflection::As;

// A layer's number is its place in this list, so reordering the file renumbers the layers.
Global<std::vector<std::string>> layerNames;

template <class Number>
Number Required(std::optional<Number> number, const DataNode& data) {
  if (!number) data.Fail(fmt::format("'{}' is not a number", data.Text()));
  return *number;
}

// A single number fills every component, so `2` read as a `Vec3` gives (2, 2, 2). A list must have
// exactly as many numbers as the vector.
template <class Vector>
Vector ReadVector(const DataNode& data) {
  if (data.IsScalar()) return Vector(data.Float());
  if (std::ssize(data.Items()) != Vector::length())
    data.Fail(fmt::format("{} numbers are expected", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); i++) vector[i] = data.Items()[i].Float();
  return vector;
}

Color ReadColor(const DataNode& data) {
  if (data.IsScalar()) {
    const auto color = Content::FindColor(data.Text());
    if (!color) data.Fail(fmt::format("there is no colour '{}'", data.Text()));
    return *color;
  }
  const auto& items = data.Items();
  // Two items are a colour and its alpha. The colour may take any form, so both `[red, 0.5]` and
  // `[[1, 0, 0], 0.5]` are possible, provided that the name is known.
  if (items.size() == 2) return ReadColor(items[0]).WithAlpha(items[1].Float());
  // Three numbers get an alpha of 1. Any other length goes to the reader of four, which reports it
  // if it is wrong.
  const Vec4 channels = items.size() == 3 ? Vec4(ReadVector<Vec3>(data), 1) : ReadVector<Vec4>(data);
  return {channels.r, channels.g, channels.b, channels.a};
}

int ReadEnum(const DataNode& data, const EnumTable& table) {
  if (const auto value = table.ValueOf(data.Text())) return *value;
  std::vector<std::string_view> names;
  for (const auto& entry : table.entries) names.push_back(entry.name);
  data.Fail(fmt::format("{} has no '{}'; it has: {}", table.name, data.Text(), fmt::join(names, ", ")));
}

// One number makes a constant curve, any other word names an ease, and a list holds the keys.
Curve ReadCurve(const DataNode& data) {
  if (data.IsScalar()) {
    if (ParseFloat(data.Text())) return Curve(std::vector<Curve::Key>{{0, data.Float()}});
    return static_cast<Ease>(ReadEnum(data, DescribeEnum(Ease{})));
  }
  if (data.Items().empty()) data.Fail("a curve needs a key");
  // The first key decides for all: with more than two numbers in it, each key needs four, the last
  // two being its tangents. Otherwise each key is a time and a value, and `Curve::Smooth` makes
  // the curve from them.
  const bool hasTangents = data.Items()[0].Items().size() > 2;
  std::vector<Curve::Key> keys;
  for (const DataNode& item : data.Items()) {
    const Vec4 key = hasTangents ? ReadVector<Vec4>(item) : Vec4(ReadVector<Vec2>(item), 0, 0);
    // Two keys may share a time; only a step backwards fails.
    if (!keys.empty() && key.x < keys.back().time) item.Fail("a curve's keys go forward in time");
    keys.push_back({key.x, key.y, key.z, key.w});
  }
  return hasTangents ? Curve(std::move(keys)) : Curve::Smooth(std::move(keys));
}

LayerMask ReadLayerMask(const DataNode& data) {
  // `all` has its meaning only as a bare word. Inside a list it is looked up as the name of a
  // layer.
  if (data.IsScalar()) return data.Text() == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(data));
  LayerMask mask;
  for (const DataNode& name : data.Items()) mask.bits |= LayerMask::Only(ReadLayer(name)).bits;
  return mask;
}

}  // namespace

const std::vector<std::string>& Layers::Names() {
  if (layerNames->empty()) {
    const DataNode& names = Content::Data("layers.yaml").Required("layers");
    // A layer's number picks its bit in a `LayerMask`, which bounds how many there can be.
    if (names.Items().size() > 32) names.Fail("there can be at most 32 layers");
    *layerNames = Content::Read<std::vector<std::string>>(names);
  }
  return *layerNames;
}

// Throws a plain exception, since a caller in code has no data node to blame.
int Layers::IndexOf(std::string_view name) {
  const auto found = std::find(Names().begin(), Names().end(), name);
  if (found == Names().end()) throw std::invalid_argument(fmt::format("there is no layer '{}'", name));
  return static_cast<int>(found - Names().begin());
}

int ReadLayer(const DataNode& name) {
  // Turns the exception into a failure of the node, so that the message is tied to its place in
  // the content.
  try {
    return Layers::IndexOf(name.Text());
  } catch (const std::invalid_argument& error) {
    name.Fail(error.what());
  }
}

// `value` must point to a live object of exactly the type that `type` describes, because the casts
// cannot check it.
void ReadPlainValue(const DataNode& data, const TypeInfo& type, void* value) {
  // clang-format off
  switch (type.kind) {
    case Kind::Bool:      As<bool>(value) = data.Bool(); break;
    case Kind::Int:       As<int>(value) = data.Int(); break;
    case Kind::Long:      As<std::int64_t>(value) = Required(ParseLong(data.Text()), data); break;
    case Kind::Float:     As<float>(value) = data.Float(); break;
    case Kind::Double:    As<double>(value) = Required(ParseDouble(data.Text()), data); break;
    case Kind::String:    As<std::string>(value) = data.Text(); break;
    case Kind::Vec2:      As<Vec2>(value) = ReadVector<Vec2>(data); break;
    case Kind::Vec3:      As<Vec3>(value) = ReadVector<Vec3>(data); break;
    case Kind::Vec4:      As<Vec4>(value) = ReadVector<Vec4>(data); break;
    case Kind::Color:     As<Color>(value) = ReadColor(data); break;
    case Kind::Curve:     As<Curve>(value) = ReadCurve(data); break;
    case Kind::LayerMask: As<LayerMask>(value) = ReadLayerMask(data); break;
    case Kind::Data:      As<DataNode>(value) = data; break;
    case Kind::Enum: {
      const int number = ReadEnum(data, *type.enumTable);
      // The enum's own type is unknown here, so the number is copied as bytes. This requires every
      // described enum to be as large as an `int`.
      std::memcpy(value, &number, sizeof number);
      break;
    }
    default: data.Fail(fmt::format("content cannot hold a {}", type.Name()));
  }
  // clang-format on
}

}  // namespace engine
