/*
 * Writes the chosen parts of a duration from days down to milliseconds, with a separator between
 * them. The overload for seconds rounds to whole milliseconds and hands a span to the other one,
 * and the two free functions call it with a fixed choice of parts.
 */
#include "foundation/text/TimeConvertExtensions.h"

namespace game {
namespace {

constexpr std::int64_t TICKS_PER_MILLISECOND = TimeSpan::TICKS_PER_SECOND / 1000;

}  // namespace

std::string TimeConvertExtensions::ToTimeFormat(TimeSpan span, TimeConvert parts, bool useLetters,
                                                char separator) {
  std::string text;
  const auto append = [&](TimeConvert part, std::int64_t value, std::string_view letter) {
    if ((static_cast<int>(parts) & static_cast<int>(part)) == 0) return;
    // Set only once something is written, so a first part that is left out leaves no stray
    // separator.
    if (!text.empty()) text += separator;
    text += fmt::format("{}{:02}{}", value < 0 ? "-" : "", std::abs(value), useLetters ? letter : "");
  };
  append(TimeConvert::Days, span.Days(), "d");
  append(TimeConvert::Hours, span.Hours(), "h");
  append(TimeConvert::Minutes, span.Minutes(), "m");
  append(TimeConvert::Seconds, span.Seconds(), "s");
  append(TimeConvert::Milliseconds, span.ticks / TICKS_PER_MILLISECOND % 1000, "ms");
  return text;
}

std::string TimeConvertExtensions::ToTimeFormat(double seconds, TimeConvert parts, bool useLetters,
                                                char separator) {
  // Half a millisecond away from zero, followed by the cut below, rounds to the nearest
  // millisecond: 1.9996 becomes 2.0001 and then 2.000, where the cut alone would give 1.999.
  const std::int64_t ticks = TimeSpan::FromSeconds(seconds + std::copysign(0.0005, seconds)).ticks;
  return ToTimeFormat(TimeSpan{ticks - ticks % TICKS_PER_MILLISECOND}, parts, useLetters, separator);
}

std::string MinutesText(int seconds) {
  return TimeConvertExtensions::ToTimeFormat(seconds, TimeConvert::Minutes | TimeConvert::Seconds);
}

std::string ClockText(int seconds) {
  const std::string clock = TimeConvertExtensions::ToTimeFormat(
      seconds, TimeConvert::Hours | TimeConvert::Minutes | TimeConvert::Seconds);
  // The days go in front without padding: 180,000 seconds give "2d 02:00:00".
  const int days = TimeSpan::FromSeconds(seconds).Days();
  return days == 0 ? clock : fmt::format("{}d {}", days, clock);
}

}  // namespace game
