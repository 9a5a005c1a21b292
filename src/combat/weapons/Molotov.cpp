/*
 * Runs a thrown grenade that burns where it lands. Prepare resets a pooled bottle and stores the
 * timings, Explode swaps the bottle for fire and sets canDealDamage, and UpdateObject then counts
 * time until Stop hands the object back. The damage goes through Burns.
 */
#include "combat/weapons/Molotov.h"

#include "combat/weapons/PoisonFlame.h"
#include "engine/physics/Physics.h"

namespace game {

STEELHOLD_REGISTER(Molotov)

void Molotov::Validate(Validator& validator) const {
  BaseGrenade::Validate(validator);
  validator.Require(model, "a molotov needs its model");
}

void Molotov::WhenCreated() {
  BaseGrenade::WhenCreated();
  UpdateController::AddObject(*this);
}

void Molotov::Prepare(float hitInterval, float burnTime, int burnTicks, float burnTickInterval) {
  delayBetweenHits = hitInterval;
  duration = burnTime;
  poisonsCount = burnTicks;
  timeBetweenPoisonFlame = burnTickInterval;
  currentDuration = currentFireDuration = 0;
  canDealDamage = false;
  ShowBottle(true);
  // A fire still held from an earlier throw must not show beside the new bottle.
  if (fireEffect) fireEffect->Destroy();
}

void Molotov::Explode() {
  BaseGrenade::Explode();
  fireEffect = ShowLanding();
  ShowBottle(false);
  canDealDamage = true;
}

void Molotov::ShowBottle(bool isShown) {
  model->SetActive(isShown);
  if (mainCollider) mainCollider->SetEnabled(isShown);
}

void Molotov::UpdateObject(float deltaTime) {
  if (!canDealDamage) return;
  currentDuration += deltaTime;
  currentFireDuration += deltaTime;
  // With an interval of 0.5 and frames of 0.2, the third frame reaches 0.6 and hits; the reset
  // drops the surplus 0.1.
  if (currentFireDuration > delayBetweenHits) {
    Hit();
    currentFireDuration = 0;
  }
  // Checked after the hit, so one that is due in the last frame still lands.
  if (currentDuration > duration || !Object().IsActive()) Stop();
}

void Molotov::Hit() {
  std::array<Collider*, Burns::MAX_TARGETS> overlapColliders;
  Burns::Instance().Scorch(
      Physics::OverlapSphere(Object().Position(), explosionRadius, explosionLayerMask, overlapColliders),
      {owner, damage, poisonsCount, timeBetweenPoisonFlame, poisonEffectGenerationInfo});
}

void Molotov::Stop() {
  canDealDamage = false;
  if (fireEffect) fireEffect->StopEffect();
  Pool::Return(*this);
}

}  // namespace game
