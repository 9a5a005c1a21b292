#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The parts of a duration, to be combined with `|`.
STEELHOLD_ENUM(TimeConvert, None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, Hours = 8, Days = 16,
               All = -1);

constexpr TimeConvert operator|(TimeConvert a, TimeConvert b) {
  return static_cast<TimeConvert>(static_cast<int>(a) | static_cast<int>(b));
}

/// Writes durations as clock texts, "02:05" or "01h:02m". A part that is left out is dropped, not carried
/// into the next smaller one.
class TimeConvertExtensions {
 public:
  static std::string ToTimeFormat(TimeSpan span, TimeConvert parts = TimeConvert::All,
                                  bool useLetters = false, char separator = ':');
  static std::string ToTimeFormat(double seconds, TimeConvert parts = TimeConvert::All,
                                  bool useLetters = false, char separator = ':');
};

/// "59:07". Whole hours are left out.
std::string MinutesText(int seconds);
/// "03:59:07", and "2d 03:59:07" for a wait of more than a day.
std::string ClockText(int seconds);

}  // namespace game
