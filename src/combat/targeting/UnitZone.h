#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

STEELHOLD_ENUM(UnitType, None, Friendly, Enemy);

/// Marks a further collider as part of a unit, so that the other side's target pickers notice a large unit
/// by its edge. Unless content names the unit, it is the one above this object.
class UnitZone : public Component {
 public:
  /// The unit of the collider's zone; null when it has no zone of that side.
  static game::BaseUnit* FindUnit(const Collider& collider, game::UnitType side);

  game::BaseUnit* BaseUnit() const { return baseUnit.Get(); }
  game::UnitType UnitType() const { return unitType; }

 protected:
  void WhenLoaded() override;

 private:
  Ref<game::BaseUnit> baseUnit;
  game::UnitType unitType = game::UnitType::None;

  STEELHOLD_FIELDS(UnitZone, Component, baseUnit, unitType)
};

}  // namespace game
