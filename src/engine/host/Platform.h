#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// What the device offers beyond its window. With no player present (a test, a scenario) nothing leaves
/// the process: no browser opens and the language is English.
class Platform {
 public:
  /// The same as the version of the project in CMakeLists.txt.
  static constexpr std::string_view VERSION = "1.0";

  /// Raised for every address that `OpenUrl` accepts, with or without a player.
  static inline GlobalEvent<const std::string&> OnUrlOpened;

  /// The player's language as a lower-case ISO 639-1 code, such as "en".
  static std::string SystemLanguage();
  /// Opens a web or mail address. False for an empty address, any other kind, or when nothing can open it.
  static bool OpenUrl(const std::string& url);

  /// Where progress and logs are kept. Neither folder need exist yet.
  static std::filesystem::path UserDataFolder();
  static std::filesystem::path UserConfigFolder();
  /// The folder that the running program lies in.
  static std::filesystem::path ProgramFolder();
  /// The game's content, beside the program or in its install prefix. Throws when it is in neither.
  static std::filesystem::path ContentFolder();

  /// Call before the first graphics context is made, by a window or without one. It asks a software
  /// rasteriser to make its GL calls on a thread of its own, where it does its vertex work, so that the
  /// game's thread only hands them over, and to fill in pixels on as many threads as `RasteriserThreadsFor`
  /// the cores that the game may run on. A choice that the user has already made in the environment stands.
  static void PrepareGraphicsDriver();
  /// On a machine of many cores, two are left to the game's thread and the driver's.
  static int RasteriserThreadsFor(int cores);
};

}  // namespace engine
