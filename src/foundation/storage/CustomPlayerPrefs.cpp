/*
 * Saves and loads the game's values by key through the engine's store. Types that the store is not
 * asked for directly are turned into an integer or a string first, and the matching getter turns
 * them back. The setters flush only on request, whereas the two deleting methods always do. The
 * player's switches at the end are plain booleans on top of this.
 */
#include "foundation/storage/CustomPlayerPrefs.h"

#include "engine/storage/Store.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

// Choices already saved are found by these exact strings; under a changed key a switch would read
// as on again.
constexpr std::string_view HAPTIC_KEY = "is_haptic_enabled";
constexpr std::string_view SOUND_KEY = "is_sound_enabled";
constexpr std::string_view MUSIC_KEY = "is_music_enabled";

}  // namespace

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
  Store::SetInt(key, value);
  if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
  Store::SetFloat(key, value);
  if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
  SetInt(key, value ? 1 : 0, isSaveImmediately);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
  Store::SetString(key, value);
  if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
  // Seventeen significant digits are enough for a double to come back as exactly the same value.
  SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
  SetString(key, Extensions::ToBinaryString(value), isSaveImmediately);
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store::GetFloat(key, defaultValue);
}

bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  // The default passes through the same 1 or 0. A stored 2 is false even if the default is true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store::GetString(key, defaultValue);
}

double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
  // The string is fetched without the caller's default, so a missing key and text that is no
  // number both end at `value_or`.
  return ParseDouble(GetString(key)).value_or(defaultValue);
}

DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
  return Extensions::ToDateTime(GetString(key), defaultValue);
}

bool CustomPlayerPrefs::HasKey(std::string_view key) { return Store::HasKey(key); }

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
  Store::DeleteKey(key);
  Save();
}

void CustomPlayerPrefs::DeleteAll() {
  Store::DeleteAll();
  Save();
}

void CustomPlayerPrefs::Save() { Store::Flush(); }

// The default of true is what keeps a switch on until the player first changes it.
bool CommonPlayerPrefs::IsHapticEnabled() { return CustomPlayerPrefs::GetBool(HAPTIC_KEY, true); }
bool CommonPlayerPrefs::IsSoundEnabled() { return CustomPlayerPrefs::GetBool(SOUND_KEY, true); }
bool CommonPlayerPrefs::IsMusicEnabled() { return CustomPlayerPrefs::GetBool(MUSIC_KEY, true); }
void CommonPlayerPrefs::SetHapticEnabled(bool isEnabled) {
  // No immediate save is asked for here, nor in the two setters below.
  CustomPlayerPrefs::SetBool(HAPTIC_KEY, isEnabled);
}
void CommonPlayerPrefs::SetSoundEnabled(bool isEnabled) { CustomPlayerPrefs::SetBool(SOUND_KEY, isEnabled); }
void CommonPlayerPrefs::SetMusicEnabled(bool isEnabled) { CustomPlayerPrefs::SetBool(MUSIC_KEY, isEnabled); }

}  // namespace game
