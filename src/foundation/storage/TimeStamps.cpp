/*
 * Writes a moment to the store as the decimal text of whole seconds since the start of 1970,
 * counted in UTC, and reads that text back as a number.
 */
#include "foundation/storage/TimeStamps.h"

#include "engine/storage/Store.h"

namespace game::QuorCommon {

void TimeManager::SaveCurrentTime(std::string_view key) { SaveTime(key, WallClock::Now()); }

void TimeManager::SaveTime(std::string_view key, DateTime time) {
  const auto seconds = [](DateTime moment) { return moment.ticks / TimeSpan::TICKS_PER_SECOND; };
  Store::SetString(key, std::to_string(seconds(time.ToUtc()) - seconds(DateTime::FromCivil({1970}))));
}

std::int64_t TimeManager::GetTime(std::string_view key) {
  return ParseLong(Store::GetString(key)).value_or(-1);
}

}  // namespace game::QuorCommon
