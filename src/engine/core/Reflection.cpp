/*
 * Builds run-time descriptions of types: enum entries parsed from the text of their declaration,
 * fields known by name and byte offset, and one shared `TypeInfo` for each plain value type.
 * Look-ups by name or value are linear searches that take the first match. Readable type names
 * come from demangling what `type_info` reports.
 */
#include "engine/core/Reflection.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Text.h"

namespace engine {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : name(name) {
  int value = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // A written value restarts the count: `A, B = 5, C` gives 0, 5 and 6.
    if (sides.size() > 1) value = ParseInt(Trim(sides[1])).value();
    entries.push_back({Trim(sides[0]), value++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : entries) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view entryName) const {
  for (const Entry& entry : entries) {
    if (entry.name == entryName) return entry.value;
  }
  return std::nullopt;
}

std::string TypeInfo::Name() const { return SimpleTypeName(*type); }

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Takes one name off the front of `names` per call, so calls must follow the order of the list:
// from `a, b` the first takes `a`, the second `b`. The offset is measured from `instance`, which
// must be the object that holds `field`. Without a comma both `min` calls stop at the end of the
// text, leaving `names` empty.
void FieldCollector::AddNext(std::string_view& names, const void* field, const TypeInfo& (*type)()) {
  const std::size_t comma = std::min(names.find(','), names.size());
  const auto offset = static_cast<const std::byte*>(field) - static_cast<const std::byte*>(instance);
  fields.push_back({Trim(names.substr(0, comma)), offset, type});
  names.remove_prefix(std::min(comma + 1, names.size()));
}

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`; it returns null on failure, and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first `<` ignores colons in template arguments:
  // `engine::Ref<game::Unit>` becomes `Ref<game::Unit>`.
  const std::size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

namespace reflection {
namespace {

template <class T>
const TypeInfo& PlainInfo(Kind kind) {
  // Made once for each `T`, so later calls return the same object and ignore `kind`.
  static const TypeInfo INFO = [kind] {
    TypeInfo info{};
    Begin<T>(info, kind);
    return info;
  }();
  return INFO;
}

}  // namespace

const TypeInfo& Plain(Tag<bool>) { return PlainInfo<bool>(Kind::Bool); }
const TypeInfo& Plain(Tag<int>) { return PlainInfo<int>(Kind::Int); }
const TypeInfo& Plain(Tag<std::int64_t>) { return PlainInfo<std::int64_t>(Kind::Long); }
const TypeInfo& Plain(Tag<float>) { return PlainInfo<float>(Kind::Float); }
const TypeInfo& Plain(Tag<double>) { return PlainInfo<double>(Kind::Double); }
const TypeInfo& Plain(Tag<std::string>) { return PlainInfo<std::string>(Kind::String); }
const TypeInfo& Plain(Tag<Vec2>) { return PlainInfo<Vec2>(Kind::Vec2); }
const TypeInfo& Plain(Tag<Vec3>) { return PlainInfo<Vec3>(Kind::Vec3); }
const TypeInfo& Plain(Tag<Vec4>) { return PlainInfo<Vec4>(Kind::Vec4); }
const TypeInfo& Plain(Tag<Color>) { return PlainInfo<Color>(Kind::Color); }
const TypeInfo& Plain(Tag<Curve>) { return PlainInfo<Curve>(Kind::Curve); }
const TypeInfo& Plain(Tag<DateTime>) { return PlainInfo<DateTime>(Kind::DateTime); }
const TypeInfo& Plain(Tag<LayerMask>) { return PlainInfo<LayerMask>(Kind::LayerMask); }
const TypeInfo& Plain(Tag<DataNode>) { return PlainInfo<DataNode>(Kind::Data); }

}  // namespace reflection
}  // namespace engine
