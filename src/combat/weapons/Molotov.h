#pragma once

#include "combat/weapons/Grenade.h"
#include "foundation/timers/UpdateController.h"

namespace game {

/// A thrown bottle that leaves a patch of fire. The fire hits what stands in it at intervals and sets it
/// alight; when it has burnt out, the molotov goes back to the pool.
class Molotov : public BaseGrenade, public IUpdatableObject {
 public:
  /// Its controller calls this right after `Throw`. Times are in seconds.
  void Prepare(float hitInterval, float burnTime, int burnTicks, float burnTickInterval);
  void Explode() override;
  void UpdateObject(float deltaTime) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void ShowBottle(bool isShown);
  void Hit();
  void Stop();

  Ref<SceneObject> model;
  Ref<Collider> mainCollider;
  /// Shown on a unit that burns.
  EffectGenerateInfo poisonEffectGenerationInfo;

  float delayBetweenHits = 0;
  float duration = 0;
  int poisonsCount = 0;
  float timeBetweenPoisonFlame = 0;
  float currentDuration = 0;
  float currentFireDuration = 0;
  bool canDealDamage = false;
  SpawnRef<EffectHandler> fireEffect;

  STEELHOLD_FIELDS(Molotov, BaseGrenade, model, mainCollider, poisonEffectGenerationInfo)
};

}  // namespace game
