#pragma once

#include <string_view>

namespace game {

/// The game's everyday diagnostics, which cost nothing and appear nowhere in a release build, as this is.
/// What must always be seen goes to the engine's `LogWarning` or `LogError`.
class CustomDebug {
 public:
  static constexpr bool IsReleaseBuild() { return true; }

  static void Log(std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*message*/) {}
  static void LogError(std::string_view /*message*/) {}
};

}  // namespace game
