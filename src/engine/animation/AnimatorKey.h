#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The name of an animator's parameter, state or bone, hashed so that using it costs one comparison:
///
///     constexpr AnimatorKey RUN_KEY("IsRunning");
class AnimatorKey {
 public:
  constexpr AnimatorKey() = default;
  constexpr explicit AnimatorKey(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
  }

  constexpr bool operator==(const AnimatorKey&) const = default;

 private:
  static constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325, FNV_PRIME = 0x100000001b3;

  std::uint64_t hash = FNV_BASIS;
};

}  // namespace engine
