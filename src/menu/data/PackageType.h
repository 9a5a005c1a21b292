#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Its names are part of stored keys.
STEELHOLD_ENUM(PackageType, None, Regular, Gold, ThankU, Tasks);

STEELHOLD_ENUM(PackageRewardType, None, Character, CharacterUpgrade, Currency, TowerUpgrade, TowerSkill);

}  // namespace game
