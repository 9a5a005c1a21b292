/*
 * Reads stored values, tests them and returns a fallback in place of a bad one. Numbers are tested
 * against a range; records go through Read, which parses JSON by its TypeInfo, drops bad entries
 * and then checks what is left. Problems are reported to the Store, and nothing is written back.
 */
#include "shell/save/CheckedPrefs.h"

#include "engine/storage/Store.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

/// Whether the key holds a value that passed its test. One that is there and failed is reported.
bool Accept(std::string_view key, bool isSound, std::string_view otherwise) {
  // A missing key is normal for a new player, so it gives the fallback without a report.
  if (!Store::HasKey(key)) return false;
  if (!isSound) Store::ReportIgnored(key, otherwise);
  return isSound;
}

/// Takes the bad entries out of a list or a map, or of a record that only wraps one. False when there were
/// entries and none is left.
bool DropBadEntries(std::string_view key, const TypeInfo& type, void* value) {
  // Unwraps a record with one field, again and again if such records are nested.
  if (type.fields.size() == 1) return DropBadEntries(key, type.fields[0].type(), type.fields[0].In(value));
  if (type.kind != TypeInfo::Kind::List && type.kind != TypeInfo::Kind::Map) return true;

  const std::size_t count = type.size(value);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i++) {
    if (const std::string problem = ProblemInEntry(type, value, i); !problem.empty()) {
      Store::ReportIgnored(key, fmt::format("entry {}: {}", i + 1, problem));
      continue;
    }
    // Closes the gaps in place: of three entries with a bad second one, the third moves to index 1
    // and the resize cuts the list to 2.
    if (type.keyAt) type.keyType().assign(type.keyAt(value, kept), type.keyAt(value, i));
    type.elementType().assign(type.elementAt(value, kept), type.elementAt(value, i));
    kept++;
  }
  type.resize(value, kept);
  // A list saved empty is valid, but one that lost all its entries makes Read fail, so the caller
  // gets its fallback.
  return kept > 0 || count == 0;
}

}  // namespace

int CheckedPrefs::GetInt(std::string_view key, int fallback, int min, int max) {
  const int value = Store::GetInt(key, fallback);
  return Accept(key, value >= min && value <= max, "it is out of range") ? value : fallback;
}

float CheckedPrefs::GetFloat(std::string_view key) {
  const float value = Store::GetFloat(key);
  // NaN fails both comparisons and so reads as 0.
  return Accept(key, value >= 0 && value <= PLAUSIBLE_LIMIT, "it is out of range") ? value : 0;
}

bool CheckedPrefs::GetBool(std::string_view key, bool fallback) {
  return GetInt(key, fallback ? 1 : 0, 0, 1) == 1;
}

std::string CheckedPrefs::GetString(std::string_view key) { return Store::GetString(key); }

DateTime CheckedPrefs::GetDateTime(std::string_view key, DateTime fallback) {
  const std::string text = GetString(key);
  if (text.empty()) return fallback;
  return Accept(key, ParseLong(text).has_value(), "it is not a date") ? Extensions::ToDateTime(text, fallback)
                                                                      : fallback;
}

bool CheckedPrefs::Read(std::string_view key, const TypeInfo& type, void* value) {
  const std::string json = GetString(key);
  if (json.empty()) return false;
  std::string problem = QuorJson::TryRead(json, type, value);
  if (problem.empty()) {
    if (!DropBadEntries(key, type, value)) return false;
    problem = FirstProblemIn(type, value);
  }
  return Accept(key, problem.empty(), problem);
}

}  // namespace game
