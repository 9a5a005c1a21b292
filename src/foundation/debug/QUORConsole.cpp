/*
 * Listens to the engine's log and files each text as an entry in one bounded list. Messages may
 * come from several threads, so adding, copying and clearing take the same mutex. Readers get
 * their own copy and hold no lock while they use it.
 */
#include "foundation/debug/QUORConsole.h"

#include <deque>
#include <mutex>

#include "engine/core/Utf8.h"

namespace game {
namespace {

LogType TypeOfLevel(LogLevel level) {
  if (level == LogLevel::Error) return LogType::Error;
  return level == LogLevel::Warning ? LogType::Warning : LogType::Log;
}

struct Capture {
  void Add(LogLevel level, std::string_view text) {
    // Without a line break, find gives the largest size, which the minimum turns into the text's
    // length, so the stack trace stays empty.
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    QUORConsole::Log entry{std::string(text.substr(0, lineEnd)), std::string(Trim(text.substr(lineEnd))),
                           TypeOfLevel(level)};
    const std::scoped_lock lock(mutex);
    // Only the newest entry is compared: A, A, B, A makes three entries with the counts 2, 1 and
    // 1.
    if (!logs.empty() && logs.back().Equals(entry)) {
      logs.back().duplicateCount++;
      return;
    }
    logs.push_back(std::move(entry));
    // Entries come one at a time, so dropping one is enough to get back to the limit.
    if (logs.size() > QUORConsole::MAX_LOG_COUNT) logs.pop_front();
  }

  std::mutex mutex;
  std::deque<QUORConsole::Log> logs;
  // Last, so that it stops hearing before the list goes.
  LogListener listener{[this](LogLevel level, std::string_view text) { Add(level, text); }};
};

Global<Capture> capture;

// Moves on by whole characters, so the cut never falls inside a multi-byte one.
std::string Truncated(const std::string& text) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < QUORConsole::Log::MAX_MESSAGE_LENGTH && end < text.size(); i++)
    ReadUtf8(text, end);
  return text.substr(0, end);
}

}  // namespace

// Leaves out duplicateCount, or a third repeat would not match an entry that already counts 2.
bool QUORConsole::Log::Equals(const Log& other) const {
  return type == other.type && message == other.message && stackTrace == other.stackTrace;
}

std::string QUORConsole::Log::GetTruncatedMessage() const { return Truncated(message); }

std::string QUORConsole::Log::GetTruncatedStackTrace() const { return Truncated(stackTrace); }

void QUORConsole::Initialize() { *capture; }

std::vector<QUORConsole::Log> QUORConsole::Logs() {
  const std::scoped_lock lock(capture->mutex);
  return {capture->logs.begin(), capture->logs.end()};
}

void QUORConsole::ClearLogs() {
  const std::scoped_lock lock(capture->mutex);
  capture->logs.clear();
}

}  // namespace game
