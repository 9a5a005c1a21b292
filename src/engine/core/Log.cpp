#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

/// Belongs to the process and not to the application: it also hears about starting and ending one.
struct LogState {
  LogState() {
    terminal->set_level(spdlog::level::warn);
    terminal->set_pattern("%l: %v");
    // Every line is written out at once, so that those before a crash are in the file beside its own.
    logger.flush_on(spdlog::level::info);
  }

  std::recursive_mutex mutex;
  spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
  spdlog::logger logger{"steelhold", terminal};
  std::vector<LogListener*> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                  spdlog::level::err};
  const std::scoped_lock lock(State().mutex);
  State().logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
  for (LogListener* listener : State().listeners) listener->hear(level, message);
}

void LogToFile(const std::filesystem::path& file) {
  const std::scoped_lock lock(State().mutex);
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MAX_FILE_BYTES, 1);
    State().logger.sinks() = {State().terminal, std::move(sink)};
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning("The log is not kept in a file: {}", error.what());
  }
}

void LogToTerminal(bool isOn) {
  State().terminal->set_level(isOn ? spdlog::level::warn : spdlog::level::off);
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear(std::move(hear)) {
  const std::scoped_lock lock(State().mutex);
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(State().mutex);
  std::erase(State().listeners, this);
}

}  // namespace engine
