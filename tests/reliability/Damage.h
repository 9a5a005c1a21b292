#pragma once

#include <string>
#include <vector>

#include "engine/storage/Store.h"

/// One way to spoil a stored or configured value.
struct Damage {
  std::string name;
  engine::StoredValue value;
  /// No reader could take it for a sound value, so the game must say that it ignores it.
  bool isBlatant = false;
};

/// Garbage, the wrong kind, extreme numbers and a record of other content: as many, and in the same order,
/// for every value.
std::vector<Damage> DamagesToAllOf(const engine::StoredValue& sound);
/// For each field of a JSON text: huge, negative or unknown, and missing.
std::vector<Damage> DamagesToFieldsOf(const engine::StoredValue& sound);
