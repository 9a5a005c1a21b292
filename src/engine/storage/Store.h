#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

/// The player's saved progress: integers, floats and strings by key. A key holds one kind at a time, and
/// a read of another kind is reported and gives the fallback. Reads come from memory. All writes of one frame
/// reach the disk as one transaction, so a kill never separates a price from what it bought. No call fails: a
/// disk that does is logged once and tried again. Main thread only.
class Store {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// Whatever its kind.
  static std::optional<StoredValue> Find(std::string_view key);
  static bool HasKey(std::string_view key);
  /// Sorted.
  static std::vector<std::string> Keys();
  /// Warns, once a run for each key, that what it holds is not used.
  static void ReportIgnored(std::string_view key, std::string_view why);

  static void SetInt(std::string_view key, int value);
  /// A value that is not a number is stored as 0.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Set(std::string_view key, StoredValue value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Never commits early: it makes this frame's commit also survive a power cut.
  static void Flush();

  /// False from a commit that failed until one that succeeds. A backup that fails does not count.
  static bool IsSaving();
  /// Raised as `IsSaving` changes.
  static inline GlobalEvent<bool> OnSavingChanged;
};

}  // namespace engine
