#pragma once

#include "foundation/storage/CustomPlayerPrefs.h"
#include "shell/data/Checks.h"

namespace game {

/// Reads saved progress that may be damaged, edited or from another version. A value of the wrong kind, out
/// of range or refused by its `Validate` is reported once and read as the default; it stays in the store
/// until the next write. Of a list or a map, only the bad entries are left out.
class CheckedPrefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0, int min = 0, int max = PLAUSIBLE_LIMIT);
  /// Not negative.
  static float GetFloat(std::string_view key);
  static bool GetBool(std::string_view key, bool fallback = false);
  static std::string GetString(std::string_view key);
  static DateTime GetDateTime(std::string_view key, DateTime fallback = {});

  template <class T>
  static T GetRecord(std::string_view key, T fallback = {}) {
    T value{};
    if (Read(key, TypeOf<T>(), &value)) return value;
    return fallback;
  }

 private:
  static bool Read(std::string_view key, const TypeInfo& type, void* value);
};

}  // namespace game
