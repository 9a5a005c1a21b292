#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Converts identifiers between PascalCase and snake_case. Stored keys and analytics are made with
/// `ToSnakeCase`, so its output must never change. Only ASCII letters have a case.
class StringExtensions {
 public:
  /// "Wave2Boss" gives "wave_2_boss". After the first blank, '-' or '.', no further word break is marked.
  static std::string ToSnakeCase(std::string_view text);
  template <NamedEnum E>
  static std::string ToSnakeCase(E value) {
    return ToSnakeCase(NameOf(value));
  }
  static bool IsSnakeCase(std::string_view text);
  static std::string ToPascalCase(std::string_view text);
  static bool IsPascalCase(std::string_view text);
};

}  // namespace game
