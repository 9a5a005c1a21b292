/*
 * Starts and stops an effect's particle systems and trails as one, and decides how the effect
 * ends. A one-shot play starts the parts, then either sets a timer that hands the object back to
 * the pool or asks for a delayed destroy. A looping play only starts the parts, so its end is left
 * to the caller. The pooling flag set by the last `PlayEffect` is what a later `Destroy` goes by.
 */
#include "combat/effects/EffectHandler.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"

namespace game {
namespace {

template <class T, class Function>
void ForEachPresent(const std::vector<Ref<T>>& parts, Function function) {
  // Content may leave empty entries in the lists, so they are skipped here.
  for (const Ref<T>& part : parts) {
    if (part) function(*part);
  }
}

}  // namespace

STEELHOLD_REGISTER(EffectHandler)

EffectHandler* EffectHandler::PlayFromPool(Ref<EffectHandler> prefab, const Placement& placement) {
  if (!prefab) return nullptr;
  EffectHandler& effect = Pool::Take(*prefab, placement);
  effect.PlayEffect(true, true);
  return &effect;
}

void EffectHandler::WhenLoaded() {
  if (particleSystems.empty()) particleSystems = GetComponentsInChildren<ParticleSystem>(Search::All);
  if (trailsRenderer.empty()) trailsRenderer = GetComponentsInChildren<Trail>(Search::All);
}

void EffectHandler::PlayEffect(bool isNeedDestroy, bool isNeedStoreInPool) {
  // Stored even when no end is scheduled, because `Destroy` reads it later.
  isPlayingWithPoolingStore = isNeedStoreInPool;
  StartEmitting();
  if (!isNeedDestroy) return;
  if (isNeedStoreInPool) {
    ScheduleReturnToPool();
  } else {
    Object().Destroy(destroyDelay);
  }
}

void EffectHandler::PlayLoopingEffect(bool isNeedLoop) {
  ForEachPresent(particleSystems, [&](ParticleSystem& system) { system.SetLooping(isNeedLoop); });
  StartEmitting();
}

void EffectHandler::StartEmitting() {
  ForEachPresent(particleSystems, [](ParticleSystem& system) { system.Play(); });
  ForEachPresent(trailsRenderer, [](Trail& trail) { trail.SetEnabled(true); });
}

void EffectHandler::ScheduleReturnToPool() {
  // Set before the early return below: the callback reads this field when it fires, so a restarted
  // timer serves the newest spawn.
  spawnToReturn = this;
  if (returnToPoolTween) {
    returnToPoolTween.Restart();
    return;
  }
  const auto endSpawn = [this] {
    // Does nothing once that spawn has ended by other means. An object that the pool does not take
    // back is destroyed instead.
    if (spawnToReturn && !Pool::Return(*this)) Object().Destroy();
  };
  returnToPoolTween = After(destroyDelay, this, endSpawn).OnRealTime().KeepAlive();
}

void EffectHandler::StopEffect() {
  ForEachPresent(particleSystems, [](ParticleSystem& system) { system.Stop(); });
  ForEachPresent(trailsRenderer, [](Trail& trail) { trail.SetEnabled(false); });
}

void EffectHandler::Clear() {
  StopEffect();
  ForEachPresent(particleSystems, [](ParticleSystem& system) { system.Clear(); });
  ForEachPresent(trailsRenderer, [](Trail& trail) { trail.Clear(); });
}

void EffectHandler::Destroy() {
  if (!isPlayingWithPoolingStore || !Pool::Return(*this)) Object().Destroy();
}

bool EffectHandler::IsPlaying() const {
  // With no systems listed this is true; an absent entry makes it false.
  return std::ranges::all_of(particleSystems,
                             [](const auto& system) { return system && system->IsPlaying(); });
}

void EffectHandler::SetColor(Color newColor) {
  ForEachPresent(particleSystems, [&](ParticleSystem& system) { system.SetStartColor(newColor); });
}

}  // namespace game
