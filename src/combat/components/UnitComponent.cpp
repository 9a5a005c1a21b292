/*
 * Stores the owning unit; overrides of `Initialize` call this to set it.
 */
#include "combat/components/UnitComponent.h"

#include "combat/units/BaseUnit.h"

namespace game {

STEELHOLD_REGISTER(UnitComponent)

void UnitComponent::Initialize(BaseUnit& unit) { attachedUnit = unit; }

}  // namespace game
