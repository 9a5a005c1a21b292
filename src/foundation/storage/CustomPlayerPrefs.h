#pragma once

#include "foundation/storage/QuorJson.h"

namespace game {

/// Gives each kind of value that the game saves a fixed form in the store's integers, floats and strings.
/// Nothing is cached. A missing or unreadable value gives the default. Every write is committed with its
/// frame; `isSaveImmediately` also makes that commit survive a power cut.
class CustomPlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
  static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
  static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
  static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
  static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
  static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);
  /// An empty `std::optional` or `std::shared_ptr` is stored as the empty text.
  template <class T>
  static void SetObjectValue(std::string_view key, const T& value, bool isSaveImmediately = false) {
    const std::string json = QuorJson::ToJson(value);
    SetString(key, json == "null" ? "" : json, isSaveImmediately);
  }

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  /// Only a stored 1 is true.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static double GetDouble(std::string_view key, double defaultValue = 0);
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
  template <class T>
  static T GetObjectValue(std::string_view key, T defaultValue = {}) {
    return QuorJson::GetFromJson(GetString(key), std::move(defaultValue));
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

/// The player's three stored switches, each on at first. Change them through `HapticsManager` and
/// `SoundManager`, which also apply them.
class CommonPlayerPrefs {
 public:
  static bool IsHapticEnabled();
  static bool IsSoundEnabled();
  static bool IsMusicEnabled();
  static void SetHapticEnabled(bool isEnabled);
  static void SetSoundEnabled(bool isEnabled);
  static void SetMusicEnabled(bool isEnabled);
};

}  // namespace game
