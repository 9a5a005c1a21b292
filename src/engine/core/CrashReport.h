#pragma once

// When the process dies of a fatal signal, one line in the log file says which signal and in which scene.
// The handler writes that line with plain system calls and then lets the signal take its usual course, or the
// course that was set before, so a core dump or a sanitizer's report still follows. It touches nothing else:
// the store's last committed frame is left as SQLite keeps it.

#include <filesystem>
#include <string_view>

namespace engine {

class CrashReport {
 public:
  /// Catches the fatal signals from now on, for the life of the process, and writes their line to `logFile`.
  static void WriteTo(const std::filesystem::path& logFile);
  /// What the line names as the scene. Called from the main thread; cut to 63 bytes.
  static void SetScene(std::string_view scene);
};

}  // namespace engine
