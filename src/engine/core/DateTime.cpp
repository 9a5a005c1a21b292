/*
 * Converts between ticks, calendar dates and time zones, and runs the wall clock. Date arithmetic
 * goes through operator+, which clamps, so its results stay within the calendar. The clock reads
 * the system's time until Replace stores an origin in the shared settings; from then on it is that
 * origin plus the frames' real time. Advance shifts either clock, and Replace discards earlier
 * shifts.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
constexpr std::chrono::sys_days YEAR_ONE = std::chrono::year(1) / 1 / 1;

struct ClockSettings {
  /// The replaced clock's reading when real time was 0.
  std::optional<DateTime> origin;
  TimeSpan zoneOffset;
  TimeSpan advanced;
};
Global<ClockSettings> settings;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto LIMIT = static_cast<double>(DateTime::MAX_TICKS);
  // Clamped before rounding, because a value beyond 64 bits has no defined result. NaN becomes 0.
  return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT))};
}

DateTime DateTime::FromCivil(CivilTime civil, Kind kind) {
  using namespace std::chrono;
  // A day past the month's end rolls over: 30 February 2023 becomes 2 March.
  const sys_days date = year(Clamp(civil.year, 1, 9999)) / civil.month / civil.day;
  const Ticks since = date - YEAR_ONE + hours(civil.hour) + minutes(civil.minute) + seconds(civil.second);
  return DateTime{0, kind} + TimeSpan{since.count()};
}

CivilTime DateTime::ToCivil() const {
  const TimeSpan since{ticks};
  const std::chrono::year_month_day date = YEAR_ONE + std::chrono::days(since.Days());
  const auto number = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
  return {static_cast<int>(date.year()),
          number(date.month()),
          number(date.day()),
          since.Hours(),
          since.Minutes(),
          since.Seconds()};
}

// An unspecified kind is taken as local here, and as universal in ToLocal.
DateTime DateTime::ToUtc() const {
  return kind == Kind::Utc ? *this : DateTime{ticks, Kind::Utc} - WallClock::ZoneOffset();
}

DateTime DateTime::ToLocal() const {
  return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + WallClock::ZoneOffset();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped first so that the sum cannot overflow: it reaches about 6.3e18 at most,
  // and 64 bits hold 9.2e18.
  return {Clamp(ticks + Clamp(span.ticks, -MAX_TICKS, MAX_TICKS), 0, MAX_TICKS), kind};
}

DateTime WallClock::UtcNow() {
  if (settings->origin) {
    return *settings->origin + TimeSpan::FromSeconds(Time::PreciseRealNow()) + settings->advanced;
  }
  const auto now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
  return DateTime{(now - YEAR_ONE).count(), DateTime::Kind::Utc} + settings->advanced;
}

DateTime WallClock::Now() { return UtcNow().ToLocal(); }

TimeSpan WallClock::ZoneOffset() {
  if (settings->origin) return settings->zoneOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

void WallClock::Replace(DateTime utcNow, TimeSpan zoneOffset) {
  // Taking off the real time already run makes the clock read `utcNow` at this moment: replaced at
  // 12 s, its origin lies 12 s earlier.
  const DateTime origin =
      DateTime{utcNow.ticks, DateTime::Kind::Utc} - TimeSpan::FromSeconds(Time::PreciseRealNow());
  *settings = {origin, zoneOffset, {}};
}

void WallClock::Advance(TimeSpan span) { settings->advanced = settings->advanced + span; }

}  // namespace engine
