#pragma once

// One list of fields per type drives content loading, copying and stored JSON. The list becomes a
// type-erased table, so a reader or writer is compiled once and not once per type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/DataNode.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

/// Lists the fields of a plain record, last in its body. The record may also define
///     static DataNode ExpandData(const DataNode&);   to turn a compact form into the map of its fields,
///     void Validate(Validator&) const;               to reject what content got wrong.
#define STEELHOLD_RECORD(Self, ...)                         \
 public:                                                    \
  using ReflectedSelf = Self;                               \
  template <class Collector>                                \
  void ListFields(Collector& collector) {                   \
    collector.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

/// The same for a record with a base record. Its own fields come first.
#define STEELHOLD_DERIVED_RECORD(Self, Base, ...)           \
 public:                                                    \
  using ReflectedSelf = Self;                               \
  template <class Collector>                                \
  void ListFields(Collector& collector) {                   \
    collector.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    Base::ListFields(collector);                            \
  }

namespace engine {

struct TypeInfo;
class Asset;

/// Gathers what `Validate` finds wrong. Each complaint is reported with the file and line being checked.
class Validator {
 public:
  template <class Condition>
  void Require(const Condition& holds, std::string_view problem) {
    if (!holds) problems.emplace_back(problem);
  }

  std::vector<std::string> problems;
};

struct FieldInfo {
  void* In(void* record) const { return static_cast<std::byte*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const std::byte*>(record) + offset; }

  std::string_view name;
  std::ptrdiff_t offset;
  const TypeInfo& (*type)();
};

/// How the content library makes an asset of some type from its name.
struct AssetSource {
  /// Where its YAML files lie.
  std::string_view folder;
  /// Set when the type reads its own files.
  std::unique_ptr<Asset> (*load)(std::string_view name) = nullptr;
};

/// What generic code may do with a value of one type. Only the members of its kind are set.
struct TypeInfo {
  // clang-format off
  enum class Kind {
    Bool, Int, Long, Float, Double, String, Vec2, Vec3, Vec4, Color, Curve, DateTime, LayerMask, Data,
    Enum,       // stored as an int
    List,       // std::vector
    Map,        // OrderedMap
    Optional,   // std::optional, std::shared_ptr
    Record,
    Reference,  // Ref
  };
  // clang-format on

  /// The type's name without namespaces.
  std::string Name() const;
  const FieldInfo* FindField(std::string_view name) const;

  Kind kind;
  /// For a reference, the type it points at.
  const std::type_info* type = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;

  const EnumTable* enumTable = nullptr;

  // Lists, maps and optionals are sequences; an optional holds at most one element.
  const TypeInfo& (*elementType)() = nullptr;
  std::size_t (*size)(const void* sequence) = nullptr;
  /// Growing adds default elements. Resizing a shared pointer gives it an element of its own.
  void (*resize)(void* sequence, std::size_t size) = nullptr;
  void* (*elementAt)(const void* sequence, std::size_t index) = nullptr;
  const TypeInfo& (*keyType)() = nullptr;
  void* (*keyAt)(const void* map, std::size_t index) = nullptr;

  std::vector<FieldInfo> fields;
  DataNode (*expandData)(const DataNode&) = nullptr;
  void (*validate)(const void* record, Validator&) = nullptr;

  Id (*target)(const void* reference) = nullptr;
  /// False, and nothing changes, when the thing is of another type.
  bool (*pointAt)(void* reference, Tracked* thing) = nullptr;
  /// Set for a reference to an asset.
  std::optional<AssetSource> assetSource;
};

template <class T>
const TypeInfo& TypeOf();

/// Turns the fields that the macros name into a table, by their places in one default instance.
class FieldCollector {
 public:
  FieldCollector(const void* instance, std::vector<FieldInfo>& fields) : instance(instance), fields(fields) {}

  template <class... Fields>
  void Add([[maybe_unused]] std::string_view names, const Fields&... field) {
    (AddNext(names, &field, &TypeOf<Fields>), ...);
  }

 private:
  void AddNext(std::string_view& names, const void* field, const TypeInfo& (*type)());

  const void* instance;
  std::vector<FieldInfo>& fields;
};

namespace reflection {

using Kind = TypeInfo::Kind;

template <class T>
struct Tag {};

const TypeInfo &Plain(Tag<bool>), &Plain(Tag<int>), &Plain(Tag<std::int64_t>), &Plain(Tag<float>),
    &Plain(Tag<double>), &Plain(Tag<std::string>), &Plain(Tag<Vec2>), &Plain(Tag<Vec3>), &Plain(Tag<Vec4>),
    &Plain(Tag<Color>), &Plain(Tag<Curve>), &Plain(Tag<DateTime>), &Plain(Tag<LayerMask>),
    &Plain(Tag<DataNode>);

template <class T>
T& As(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
void Begin(TypeInfo& info, Kind kind) {
  info.kind = kind;
  info.type = &typeid(T);
  info.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
}

template <NamedEnum E>
void Describe(TypeInfo& info, Tag<E>) {
  Begin<E>(info, Kind::Enum);
  info.enumTable = &DescribeEnum(E{});
}

template <class T>
void Describe(TypeInfo& info, Tag<std::vector<T>>) {
  using List = std::vector<T>;
  Begin<List>(info, Kind::List);
  info.elementType = &TypeOf<T>;
  info.size = [](const void* list) { return As<List>(list).size(); };
  info.resize = [](void* list, std::size_t size) { As<List>(list).resize(size); };
  info.elementAt = [](const void* list, std::size_t i) -> void* { return &As<List>(list)[i]; };
}

template <class K, class V>
void Describe(TypeInfo& info, Tag<OrderedMap<K, V>>) {
  using Map = OrderedMap<K, V>;
  Begin<Map>(info, Kind::Map);
  info.keyType = &TypeOf<K>;
  info.elementType = &TypeOf<V>;
  info.size = [](const void* map) { return As<Map>(map).size(); };
  info.resize = [](void* map, std::size_t size) { As<Map>(map).Entries().resize(size); };
  info.keyAt = [](const void* map, std::size_t i) -> void* { return &As<Map>(map).Entries()[i].first; };
  info.elementAt = [](const void* map, std::size_t i) -> void* { return &As<Map>(map).Entries()[i].second; };
}

template <class Holder, class T>
void BeginOptional(TypeInfo& info) {
  Begin<Holder>(info, Kind::Optional);
  info.elementType = &TypeOf<T>;
  info.size = [](const void* holder) -> std::size_t { return As<Holder>(holder) ? 1 : 0; };
  info.elementAt = [](const void* holder, std::size_t) -> void* { return &*As<Holder>(holder); };
}

template <class T>
void Describe(TypeInfo& info, Tag<std::optional<T>>) {
  BeginOptional<std::optional<T>, T>(info);
  info.resize = [](void* holder, std::size_t size) {
    auto& optional = As<std::optional<T>>(holder);
    if (size == 0) optional.reset();
    if (size > 0 && !optional) optional = T{};
  };
}

template <class T>
void Describe(TypeInfo& info, Tag<std::shared_ptr<T>>) {
  BeginOptional<std::shared_ptr<T>, T>(info);
  info.resize = [](void* holder, std::size_t size) {
    auto& pointer = As<std::shared_ptr<T>>(holder);
    pointer = size == 0 ? nullptr : std::make_shared<T>(pointer ? *pointer : T{});
  };
}

template <class T>
AssetSource SourceOf() {
  AssetSource source{T::CONTENT_FOLDER};
  if constexpr (requires { T::LoadFromContent(std::string_view()); }) {
    source.load = [](std::string_view name) -> std::unique_ptr<Asset> { return T::LoadFromContent(name); };
  }
  return source;
}

template <class T>
void Describe(TypeInfo& info, Tag<Ref<T>>) {
  static_assert(sizeof(T) > 0, "the file that registers a class includes the types its Ref fields point at");
  Begin<Ref<T>>(info, Kind::Reference);
  info.type = &typeid(T);
  info.target = [](const void* reference) { return As<Ref<T>>(reference).Identity(); };
  info.pointAt = [](void* reference, Tracked* thing) {
    T* typed = dynamic_cast<T*>(thing);
    if (typed || !thing) As<Ref<T>>(reference) = typed;
    return typed || !thing;
  };
  if constexpr (requires { T::CONTENT_FOLDER; }) info.assetSource = SourceOf<T>();
}

template <class T>
requires std::same_as<typename T::ReflectedSelf, T>
void Describe(TypeInfo& info, Tag<T>) {
  Begin<T>(info, Kind::Record);
  T instance{};
  FieldCollector collector(&instance, info.fields);
  instance.ListFields(collector);
  if constexpr (requires { T::ExpandData(DataNode()); }) info.expandData = &T::ExpandData;
  if constexpr (requires(Validator & validator) { instance.Validate(validator); }) {
    info.validate = [](const void* record, Validator& validator) { As<T>(record).Validate(validator); };
  }
}

}  // namespace reflection

template <class T>
const TypeInfo& TypeOf() {
  if constexpr (requires { Plain(reflection::Tag<T>()); }) {
    return Plain(reflection::Tag<T>());
  } else {
    static const TypeInfo INFO = [] {
      TypeInfo info{};
      Describe(info, reflection::Tag<T>());
      return info;
    }();
    return INFO;
  }
}

/// The name of a type without its namespaces, and with them.
std::string SimpleTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

}  // namespace engine
