#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Plain sRGB with straight alpha, each channel 0..1. White unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  /// "#RRGGBB", as label markup takes it.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1}, BLACK{0, 0, 0, 1}, CLEAR{0, 0, 0, 0};

Color Lerp(Color a, Color b, float t);

}  // namespace engine
