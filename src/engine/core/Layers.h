#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of layers. Content writes a list of their names, or `all`.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }

  constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

/// The names under `layers` in content/layers.yaml, at most 32. Objects start on the first.
class Layers {
 public:
  static const std::vector<std::string>& Names();
  /// Throws for an unknown name.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
