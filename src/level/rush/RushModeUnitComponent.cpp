/*
 * Switches one unit's rush boost on and off. Connect must come first, as both other methods use
 * the attached unit. Activate keeps the old fire rate for Deactivate, so the two have to
 * alternate.
 */
#include "level/rush/RushModeUnitComponent.h"

#include "combat/units/BaseCharacter.h"

namespace game {

STEELHOLD_REGISTER(RushModeUnitComponent)

void RushModeUnitComponent::Connect(BaseUnit& unit) { attachedUnit = unit; }

void RushModeUnitComponent::Activate() {
  attachedUnit->SetCanReceiveDamage(false);
  createdEffect = unitEffectGenerationInfo.CreateAndPlayEffect();
  if (createdEffect) {
    SceneObject& effect = createdEffect->Object();
    // Reads the full size as the target before the effect is shrunk to nothing.
    ScaleTo(effect, effect.LocalScale(), showHideEffectDuration).SetId(effect);
    effect.SetLocalScale(ZERO);
  }
  if (auto* character = attachedUnit.As<BaseCharacter>()) {
    previousFireRate = character->FireRate();
    character->SetFireRate(newFireRate);
  }
}

void RushModeUnitComponent::Deactivate() {
  attachedUnit->SetCanReceiveDamage(true);
  if (EffectHandler* effect = std::exchange(createdEffect, {}).Get()) {
    // Stops a growth still under way, which would work against the shrinking.
    Tweens::Kill(effect->Object());
    ScaleTo(effect->Object(), 0, showHideEffectDuration).OnComplete(effect, &EffectHandler::Destroy);
  }
  if (auto* character = attachedUnit.As<BaseCharacter>()) character->SetFireRate(previousFireRate);
}

}  // namespace game
