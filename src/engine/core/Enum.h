#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Defines an `enum class` whose names content, stored keys and logs can use. Values are plain integers:
///
///     STEELHOLD_ENUM(RarityType, Common = 1, Rare, SuperRare);
#define STEELHOLD_ENUM(Name, ...) STEELHOLD_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define STEELHOLD_NESTED_ENUM(Name, ...) STEELHOLD_ENUM_WITH(friend, Name, __VA_ARGS__)
#define STEELHOLD_ENUM_WITH(linkage, Name, ...)                            \
  enum class Name : int;                                                   \
  [[maybe_unused]] linkage const ::engine::EnumTable& DescribeEnum(Name) { \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__);           \
    return table;                                                          \
  }                                                                        \
  enum class Name : int { __VA_ARGS__ }

namespace engine {

/// The names and values of one enumeration, in declaration order.
struct EnumTable {
  struct Entry {
    std::string_view name;
    int value;
  };

  EnumTable(std::string_view name, std::string_view declaration);
  /// A value that has no name is written as its number.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view entryName) const;

  std::string_view name;
  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  DescribeEnum(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = DescribeEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const auto& entry : DescribeEnum(E{}).entries) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine
