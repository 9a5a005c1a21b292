/*
 * Picks the zombie template for a unit from a table searched in order, so the first of two entries
 * for one unit wins.
 */
#include "shell/data/ZombieReplacer.h"

#include "combat/units/BaseUnit.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(ZombieReplacer)

Ref<BaseUnit> ZombieReplacer::TryGetZombieUnit(Ref<BaseUnit> unit) const {
  const auto own = std::ranges::find(zombieByUnit, unit, &Replacement::unit);
  return own != zombieByUnit.end() ? own->zombie : Extensions::RandomValue(zombieByUnit).zombie;
}

}  // namespace game
