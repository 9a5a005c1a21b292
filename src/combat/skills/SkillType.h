#pragma once

#include "foundation/Prelude.h"

namespace game {

// clang-format off
/// The key of a skill's icon, name and description in `CommonObjectsData`.
STEELHOLD_ENUM(SkillType,
    None, ExplodedBullet, DoubleShoot, PoisonBullet, SlowingBullet, OneShotBullet, StopNearedUnitsAfterDead,
    ThroughBullet, DamagedZone, UpFireRateByUnitsCount, UpDamageAfterUnitDead, BulletDamageByDistance,
    ManyShootsInUnits);
// clang-format on

}  // namespace game
