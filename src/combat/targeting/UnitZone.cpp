/*
 * Leads from a collider to its unit through a UnitZone, which counts only when its side is the one
 * asked for.
 */
#include "combat/targeting/UnitZone.h"

#include "combat/units/BaseUnit.h"
#include "engine/physics/Collider.h"

namespace game {

STEELHOLD_REGISTER(UnitZone)

BaseUnit* UnitZone::FindUnit(const Collider& collider, game::UnitType side) {
  const UnitZone* zone = collider.GetComponent<UnitZone>();
  return zone && zone->unitType == side ? zone->BaseUnit() : nullptr;
}

void UnitZone::WhenLoaded() {
  if (!baseUnit) baseUnit = GetComponentInParents<game::BaseUnit>();
}

}  // namespace game
