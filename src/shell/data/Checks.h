#pragma once

// What the `Validate` and `ExpandData` of the game's records have in common, and the means to run every
// `Validate` over a value that came from the store or a server and not from content.

#include "foundation/Prelude.h"

namespace game {

/// No level, index, count or price of the game comes near this, so sums and loops over them stay safe.
inline constexpr int PLAUSIBLE_LIMIT = 100'000'000;

/// Complains, naming `what`, unless the value lies within `min` and `PLAUSIBLE_LIMIT`.
void RequireAtLeast(Validator& validator, double min, double value, std::string_view what);
/// Complains unless the texts have that key.
void RequireText(Validator& validator, std::string_view key);

/// For a record whose only field is `field`: lets content write that field's list or scalar alone.
DataNode ExpandSoleField(const DataNode& data, std::string_view field);

/// The first complaint of any `Validate` at any depth, or about a number that is not finite or names no
/// value of its enumeration. Empty when all is well.
std::string FirstProblemIn(const TypeInfo& type, const void* value);
/// The same for one entry of a list or a map, with its key.
std::string ProblemInEntry(const TypeInfo& type, const void* sequence, std::size_t index);

/// Reads JSON into a fresh value, and gives what is wrong with the text or with that value.
std::string ReadChecked(std::string_view json, const TypeInfo& type, void* value);

}  // namespace game
