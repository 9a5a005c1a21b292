// The stored form of a date. It stands apart from the other helpers, so that the JSON reader links without
// scenes.

#include "foundation/core/Extensions.h"

namespace game {
namespace {

constexpr std::uint64_t UTC_BIT = 1ull << 62;
constexpr std::uint64_t LOCAL_BIT = 1ull << 63;
constexpr std::uint64_t TICK_BITS = UTC_BIT - 1;

}  // namespace

DateTime Extensions::ToDateTime(std::string_view text, DateTime fallback) {
  const std::optional<std::int64_t> number = ParseLong(Trim(text));
  if (!number) return fallback;
  const auto bits = static_cast<std::uint64_t>(*number);
  const auto ticks = static_cast<std::int64_t>(bits & TICK_BITS);
  if (ticks > DateTime::MAX_TICKS) return fallback;
  if (bits & LOCAL_BIT) return DateTime{ticks, DateTime::Kind::Utc}.ToLocal();
  return {ticks, bits & UTC_BIT ? DateTime::Kind::Utc : DateTime::Kind::Unspecified};
}

std::string Extensions::ToBinaryString(DateTime time) {
  const bool isLocal = time.kind == DateTime::Kind::Local;
  auto bits = static_cast<std::uint64_t>(isLocal ? time.ToUtc().ticks : time.ticks);
  if (isLocal) bits |= LOCAL_BIT;
  if (time.kind == DateTime::Kind::Utc) bits |= UTC_BIT;
  return std::to_string(static_cast<std::int64_t>(bits));
}

}  // namespace game
