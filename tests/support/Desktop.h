#pragma once

// For tests that run the real program, as a process of its own in a window.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// Asks again and again, for half a minute.
bool Eventually(const std::function<bool()>& holds);

/// A shell command that runs beside the test, and no longer than it.
class Process {
 public:
  explicit Process(const std::string& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void Signal(int signal) const;
  /// -1 when it does not end, and as in a shell 128 more than the signal that ended it.
  int ExitCode();

 private:
  pid_t id;
};

/// An X server of the test's own. The player's folders, data/ and config/, and all logs lie in `home`.
class Desktop {
 public:
  /// Throws when the server does not start.
  Desktop(std::filesystem::path home, int width, int height);

  const std::string& DisplayName() const { return displayName; }
  /// The command that runs `program` here, with what it prints in the file `log`.
  std::string GameCommand(const std::filesystem::path& program, const std::string& log) const;
  /// Gives its exit code.
  int Xdotool(const std::string& words) const;
  /// Waits for the game's window; 0 when none comes.
  unsigned long FindWindow() const;

 private:
  std::filesystem::path home;
  Process server;
  std::string displayName;
};

}  // namespace engine
