#pragma once

#include "combat/effects/EffectGenerateInfo.h"

namespace game {

class BaseUnit;

/// One member's part of rush mode: it takes no damage, fires at a fixed high rate and wears an effect.
class RushModeUnitComponent : public Component {
 public:
  void Connect(BaseUnit& unit);
  void Activate();
  void Deactivate();

 private:
  EffectGenerateInfo unitEffectGenerationInfo;
  float showHideEffectDuration = 0.5f;
  float newFireRate = 6;

  Ref<BaseUnit> attachedUnit;
  float previousFireRate = 0;
  SpawnRef<EffectHandler> createdEffect;

  STEELHOLD_FIELDS(RushModeUnitComponent, Component, unitEffectGenerationInfo, showHideEffectDuration,
                   newFireRate)
};

}  // namespace game
