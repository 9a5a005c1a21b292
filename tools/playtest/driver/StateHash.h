#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "playtest/driver/Vocabulary.h"

namespace playtest {

/// A fingerprint of how the game stands, for telling whether two runs played alike.
class StateHash {
 public:
  /// Adds one kind of state. Declare it at namespace scope, like a `Command`.
  using Source = Word<void(StateHash&)>;

  /// Of every source.
  static std::uint64_t OfGame() {
    StateHash hash;
    for (const auto& [name, source] : Source::All()) source->function(hash);
    return hash.value;
  }

  /// A number, or a vector of them.
  template <class T>
  requires std::is_standard_layout_v<T>
  void Add(const T& state) {
    for (const std::byte byte : std::as_bytes(std::span(&state, 1))) {
      value = (value ^ std::to_integer<std::uint64_t>(byte)) * FNV_PRIME;
    }
  }

 private:
  static constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
  std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace playtest
