#pragma once

#include "foundation/Prelude.h"

namespace game {

STEELHOLD_ENUM(LogType, Error = 0, Warning = 2, Log = 3);

/// Keeps the newest messages of the engine's log, from any thread, for the console window. Immediate repeats
/// share one entry, so a message that is logged every frame cannot grow it.
class QUORConsole {
 public:
  static constexpr std::size_t MAX_LOG_COUNT = 1000;

  struct Log {
    /// In characters. Texts are stored whole, and cut only for showing.
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 16382;

    bool Equals(const Log& other) const;
    std::string GetTruncatedMessage() const;
    std::string GetTruncatedStackTrace() const;

    /// The first line of what was logged, and the lines after it.
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
    int duplicateCount = 1;
  };

  /// Begins to listen, until the application ends.
  static void Initialize();
  /// A copy, oldest first.
  static std::vector<Log> Logs();
  static void ClearLogs();
};

}  // namespace game
