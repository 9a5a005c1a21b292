/*
 * Checks the small configuration records for values that the game could not use, and lets content
 * write a bare value where a record has a single field.
 */
#include "shell/config/ConfigRecords.h"

#include "foundation/core/PrefabLoader.h"
#include "shell/data/Checks.h"

namespace game {

// A multiplier of 0 passes while the boost is off and fails once it is on.
void PackageBoostSettings::Validate(Validator& validator) const {
  // A boost of less than 1 would take away from what the package gave.
  RequireAtLeast(validator, isBoostAvailable ? 1 : 0, boostMultiplayer, "the boost");
}

void ReviveForGoldSettings::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, revivePrice, "the price");
}

void ChestResourcesValue::Validate(Validator& validator) const {
  constexpr int MAX_PIECES = 1000;
  RequireAtLeast(validator, 0, resourceAmount, "the amount");
  validator.Require(resourcesToDrop >= 0 && resourcesToDrop <= MAX_PIECES, "a chest drops 0 to 1000 pieces");
}

// Turns a bare text such as `a/b` into a record whose `path` is `a/b`.
DataNode LevelPath::ExpandData(const DataNode& data) { return ExpandSoleField(data, "path"); }

void LevelPath::Validate(Validator& validator) const {
  validator.Require(PrefabLoader::Exists(path), fmt::format("there is no level '{}'", path));
}

DataNode LevelPathList::ExpandData(const DataNode& data) { return ExpandSoleField(data, "levels"); }

}  // namespace game
