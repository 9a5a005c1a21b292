#pragma once

#include "combat/components/UnitComponent.h"

namespace game {

class EffectHandler;

/// How a lake treats the body of a character that has drowned in it.
struct BodyToWaterContactInfo {
  /// Seconds that it floats beyond the usual wait before a body sinks.
  float addToHideDelay = 0;
  float deathForceMultiply = 1;
  bool isForceOverTime = false;

  STEELHOLD_RECORD(BodyToWaterContactInfo, addToHideDelay, deathForceMultiply, isForceOverTime)
};

/// What a lake needs to know about a unit beyond its defaults. It only holds data, which the lake reads.
class LakeUnitComponent : public UnitComponent {
 public:
  /// Whether `characterInWaterEffectPrefab` and `bodyToWaterContactInfo` replace the lake's own.
  bool isRewriteEffect = false;
  bool isRewriteBodyWaterContact = false;
  bool isCanFlyAboveLake = false;
  bool isDisableRagdollOnDeath = false;
  bool isDisableBreakingOnDeath = false;
  bool isCanPlayDeathEffect = true;
  Ref<EffectHandler> characterInWaterEffectPrefab;
  BodyToWaterContactInfo bodyToWaterContactInfo;
  /// Its weight in the water, and its load on ice.
  float heavyFactor = 0;
  int frozenLakeWeight = 1;

  STEELHOLD_FIELDS(LakeUnitComponent, UnitComponent, isRewriteEffect, isRewriteBodyWaterContact,
                   isCanFlyAboveLake, isDisableRagdollOnDeath, isDisableBreakingOnDeath, isCanPlayDeathEffect,
                   characterInWaterEffectPrefab, bodyToWaterContactInfo, heavyFactor, frozenLakeWeight)
};

}  // namespace game
