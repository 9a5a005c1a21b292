#pragma once

#include "foundation/quality/QualitySettingsManager.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectHandler;

/// Thins out the particles of the effect on its object by the quality level's multiplier. Without an effect
/// it removes itself.
class EffectHandlerQualityOptimiser : public QualityOptimiser {
 protected:
  void WhenCreated() override;
  void AdjustSettings() override;

 private:
  struct SaveParticleInfo {
    Ref<ParticleSystem> system;
    int maxParticleAmount;
    float rateOverTimeMultiplier;
    float rateOverDistanceMultiplier;
  };

  Ref<EffectHandler> effectHandler;

  std::vector<SaveParticleInfo> originalParticleInfos;
  float currentParticleCountMultiply = 1;

  STEELHOLD_FIELDS(EffectHandlerQualityOptimiser, QualityOptimiser, effectHandler)
};

}  // namespace game
