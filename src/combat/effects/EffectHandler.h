#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
class Trail;
}  // namespace engine

namespace game {

/// The root of a visual effect: plays and stops its particle systems and trails together, and ends the
/// effect's life. Lists that content leaves empty are filled from the object and its children. Remember a
/// pooled effect in a `SpawnRef`: once it has gone back, it may be serving someone else.
class EffectHandler : public Component {
 public:
  /// Takes a copy of the template from the pool and plays it once. An absent template gives null.
  static EffectHandler* PlayFromPool(Ref<EffectHandler> prefab, const Placement& placement);

  /// With `isNeedDestroy` it ends after `destroyDelay`: real seconds to the pool, game seconds otherwise.
  void PlayEffect(bool isNeedDestroy, bool isNeedStoreInPool);
  void PlayEffectWithoutDestroy() { PlayEffect(false, false); }
  void PlayLoopingEffect(bool isNeedLoop);
  /// Particles that are already out live on.
  void StopEffect();
  void Clear();
  /// Ends it now, in the way that the last `PlayEffect` chose.
  void Destroy();
  /// Whether every particle system plays.
  bool IsPlaying() const;
  void SetColor(Color newColor);

  float DestroyDelay() const { return destroyDelay; }
  const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems; }
  const std::vector<Ref<Trail>>& TrailsRenderer() const { return trailsRenderer; }

 protected:
  void WhenLoaded() override;

 private:
  void StartEmitting();
  void ScheduleReturnToPool();

  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Ref<Trail>> trailsRenderer;
  float destroyDelay = 3;

  Tween returnToPoolTween;
  /// The spawn that the timer was started for; a later one is not its business.
  SpawnRef<EffectHandler> spawnToReturn;
  bool isPlayingWithPoolingStore = false;

  STEELHOLD_FIELDS(EffectHandler, Component, particleSystems, trailsRenderer, destroyDelay)
};

}  // namespace game
