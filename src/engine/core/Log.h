#pragma once

// The log may be written from any thread. An error fails any test or scenario that did not expect it.

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes the log to this file, which is rotated when it grows. Failing to open it is a warning.
void LogToFile(const std::filesystem::path& file);
/// Whether warnings and errors go to the terminal, as they do at first.
void LogToTerminal(bool isOn);

/// Hears every message for as long as it lives, on the thread that logged it, one call at a time.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void Log(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> hear;
};

}  // namespace engine
