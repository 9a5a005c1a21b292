#pragma once

#include "foundation/Prelude.h"

namespace game {

// clang-format off
/// What a tower's star improves.
STEELHOLD_ENUM(UpgradeUnitParameterType,
    None, Health, Damage, RadiusScale, RadiusAngle, BulletCount, SoldiersCount, SoldiersLevel, FireRate,
    CriticalChance);
// clang-format on

}  // namespace game
