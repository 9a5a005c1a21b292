#pragma once

#include "foundation/Prelude.h"

namespace game::QuorCommon {

/// Keeps moments in the store as the text of their Unix seconds. The time scale is `game::TimeManager`'s.
class TimeManager {
 public:
  static void SaveCurrentTime(std::string_view key);
  static void SaveTime(std::string_view key, DateTime time);
  /// -1 when the key is missing or holds no number.
  static std::int64_t GetTime(std::string_view key);
};

}  // namespace game::QuorCommon
