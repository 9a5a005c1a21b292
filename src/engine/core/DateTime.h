#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

  /// Saturates far beyond any calendar date.
  static TimeSpan FromSeconds(double seconds);

  double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  // The parts of "days.hours:minutes:seconds", negative in a negative span.
  int Days() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 86400); }
  int Hours() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};

/// A calendar date and time of day.
struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// A moment in ticks of 100 ns from the start of year 1. Comparing and subtracting ignore the kind.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };
  /// The end of the year 9999. Arithmetic stays within 0 and this.
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  static DateTime FromCivil(CivilTime civil, Kind kind = Kind::Unspecified);
  CivilTime ToCivil() const;
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};

/// The one wall clock. It is the system's until it is replaced by one that follows the frames.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime Now();
  /// Local time less universal time.
  static TimeSpan ZoneOffset();

  /// From now on the clock reads `utcNow` plus the real time of the frames run since.
  static void Replace(DateTime utcNow, TimeSpan zoneOffset = {});
  /// Moves the clock on, or back.
  static void Advance(TimeSpan span);
};

}  // namespace engine
