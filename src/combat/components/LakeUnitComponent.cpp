/*
 * Registers the component, with the full effect type its header only declares.
 */
#include "combat/components/LakeUnitComponent.h"

#include "combat/effects/EffectHandler.h"

namespace game {

STEELHOLD_REGISTER(LakeUnitComponent)

}  // namespace game
