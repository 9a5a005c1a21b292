/*
 * Scales an effect's particle limits and emission rates by the current quality multiplier. The
 * authored numbers are recorded once at creation, and each adjustment starts from them again, so
 * changes of level do not compound.
 */
#include "combat/effects/EffectHandlerQualityOptimiser.h"

#include "combat/effects/EffectHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/core/Extensions.h"
#include "foundation/debug/CustomDebug.h"

namespace game {

STEELHOLD_REGISTER(EffectHandlerQualityOptimiser)

void EffectHandlerQualityOptimiser::WhenCreated() {
  if (!effectHandler) effectHandler = GetComponent<EffectHandler>();
  if (!effectHandler) {
    CustomDebug::LogError("Effect handler is null, destroy particle quality optimiser");
    Remove();
    return;
  }
  // Recorded before the base class runs its own creation step, so the authored numbers are in hand
  // from then on.
  for (const Ref<ParticleSystem>& system : effectHandler->ParticleSystems()) {
    originalParticleInfos.push_back(
        {system, system->MaxParticles(), system->RateOverTime(), system->RateOverDistance()});
  }
  QualityOptimiser::WhenCreated();
}

void EffectHandlerQualityOptimiser::AdjustSettings() {
  const BaseQualitySettingsInfo* settings = QualitySettingsManager::GetCurrentQualitySettings();
  // The remembered multiplier starts at 1, so a level with 1 leaves a fresh effect untouched.
  if (!settings || Extensions::Approximately(settings->particleAmountMultiply, currentParticleCountMultiply))
    return;
  currentParticleCountMultiply = settings->particleAmountMultiply;
  const auto scaled = [this](float original) {
    // Rates become whole numbers too: 100 at 0.5 gives 50, and 0.8 at 0.5 gives 0.
    return std::nearbyint(original * currentParticleCountMultiply);
  };
  for (const SaveParticleInfo& original : originalParticleInfos) {
    original.system->SetMaxParticles(ToInt(scaled(static_cast<float>(original.maxParticleAmount))));
    original.system->SetRateOverTime(scaled(original.rateOverTimeMultiplier));
    original.system->SetRateOverDistance(scaled(original.rateOverDistanceMultiplier));
  }
}

}  // namespace game
