#include "engine/core/CrashReport.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

// Everything the handler reads is set up beforehand in plain static memory: it may not allocate, lock or
// call anything that does, since the crash may have come from inside the allocator or a lock.

struct FatalSignal {
  int number;
  const char* name;
  const char* meaning;
};

constexpr FatalSignal FATAL_SIGNALS[] = {
    {SIGSEGV, "SIGSEGV", "a bad memory access"},
    {SIGBUS, "SIGBUS", "a bad memory access"},
    {SIGFPE, "SIGFPE", "an arithmetic fault"},
    {SIGILL, "SIGILL", "an illegal instruction"},
    {SIGABRT, "SIGABRT", "an abort"},
    {SIGSYS, "SIGSYS", "a forbidden system call"},
};
constexpr int SIGNAL_COUNT = sizeof(FATAL_SIGNALS) / sizeof(FATAL_SIGNALS[0]);

constexpr std::size_t SCENE_BYTES = 64;
/// Enough for the handler's own frames when the crash was the main thread running out of stack.
constexpr std::size_t ALTERNATE_STACK_BYTES = 64 << 10;

char logFile[PATH_MAX];
/// The handler reads the slot that `currentScene` names, and `SetScene` writes the other one first.
char scenes[2][SCENE_BYTES];
std::atomic<int> currentScene{0};
/// Seconds east of UTC, taken when the handler is set, since the handler cannot read the time zone.
long utcOffset = 0;
struct sigaction previous[SIGNAL_COUNT];
std::atomic<bool> isReported{false};
alignas(16) char alternateStack[ALTERNATE_STACK_BYTES];

/// A line built in place, cut at its end.
class Line {
 public:
  void Add(const char* text) {
    while (*text && size < sizeof(bytes) - 1) bytes[size++] = *text++;
  }
  void AddNumber(long value, int digits) {
    char reversed[24];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while ((value > 0 || count < digits) && count < static_cast<int>(sizeof(reversed)));
    while (count > 0 && size < sizeof(bytes) - 1) bytes[size++] = reversed[--count];
  }
  void End() { bytes[size++] = '\n'; }

  const char* Bytes() const { return bytes; }
  std::size_t Size() const { return size; }

 private:
  char bytes[256];
  std::size_t size = 0;
};

/// As the log's other lines begin: "[2026-05-01 13:04:05.123] ", in local time.
void AddTimestamp(Line& line) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long seconds = now.tv_sec + utcOffset;
  long days = seconds / 86400;
  const long ofDay = seconds % 86400;
  // From days since 1970-01-01 to a date of the Gregorian calendar.
  days += 719468;
  const long era = days / 146097;
  const long dayOfEra = days - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const long year = yearOfEra + era * 400 + (month <= 2);

  line.Add("[");
  line.AddNumber(year, 4);
  line.Add("-");
  line.AddNumber(month, 2);
  line.Add("-");
  line.AddNumber(day, 2);
  line.Add(" ");
  line.AddNumber(ofDay / 3600, 2);
  line.Add(":");
  line.AddNumber(ofDay / 60 % 60, 2);
  line.Add(":");
  line.AddNumber(ofDay % 60, 2);
  line.Add(".");
  line.AddNumber(now.tv_nsec / 1'000'000, 3);
  line.Add("] ");
}

void WriteAll(int file, const Line& line) {
  std::size_t written = 0;
  while (written < line.Size()) {
    const ssize_t count = write(file, line.Bytes() + written, line.Size() - written);
    if (count <= 0) return;
    written += static_cast<std::size_t>(count);
  }
}

void Report(const FatalSignal& signal) {
  Line line;
  AddTimestamp(line);
  line.Add("[steelhold] [critical] The game crashed on ");
  line.Add(signal.name);
  line.Add(" (");
  line.Add(signal.meaning);
  line.Add(") in the scene ");
  const char* scene = scenes[currentScene.load(std::memory_order_acquire)];
  line.Add(*scene ? scene : "(none yet)");
  line.Add(".");
  line.End();

  // Opened by name, since the log may have been rotated since the handler was set.
  const int file = open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file >= 0) {
    WriteAll(file, line);
    close(file);
  }
  WriteAll(STDERR_FILENO, line);
}

void HandleFatalSignal(int number) {
  int index = 0;
  while (index < SIGNAL_COUNT && FATAL_SIGNALS[index].number != number) index++;
  if (index == SIGNAL_COUNT) return;
  // Only the first crash is told, should another thread crash as well.
  if (!isReported.exchange(true)) Report(FATAL_SIGNALS[index]);
  // What was there before takes over: by default the process ends on the signal, and under the sanitizers
  // their report follows. A fault that repeats when this returns meets that handler too.
  sigaction(number, &previous[index], nullptr);
  raise(number);
}

}  // namespace

void CrashReport::WriteTo(const std::filesystem::path& file) {
  const std::string path = file.string();
  const std::size_t length = std::min(path.size(), sizeof(logFile) - 1);
  std::memcpy(logFile, path.data(), length);
  logFile[length] = '\0';

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local)) utcOffset = local.tm_gmtoff;

  const stack_t stack{.ss_sp = alternateStack, .ss_flags = 0, .ss_size = sizeof(alternateStack)};
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = &HandleFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int index = 0; index < SIGNAL_COUNT; index++) {
    struct sigaction found {};
    sigaction(FATAL_SIGNALS[index].number, nullptr, &found);
    // Set twice, the handler must not pass the signal on to itself.
    if (found.sa_handler != &HandleFatalSignal) previous[index] = found;
    sigaction(FATAL_SIGNALS[index].number, &action, nullptr);
  }
}

void CrashReport::SetScene(std::string_view scene) {
  const int next = 1 - currentScene.load(std::memory_order_relaxed);
  const std::size_t length = std::min(scene.size(), SCENE_BYTES - 1);
  std::memcpy(scenes[next], scene.data(), length);
  scenes[next][length] = '\0';
  currentScene.store(next, std::memory_order_release);
}

}  // namespace engine
