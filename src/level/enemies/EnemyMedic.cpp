/*
 * Heals nearby enemies on a timer between landing and reaching the main base, then turns into a
 * gunman. The trigger's enter and exit events keep the patient list, and each pulse clears the
 * dead from it before healing. The canHeal flag gates the timer, while shouldShoot records that
 * the gun is already in hand. Landing starts the healing; arming, death and a new Initialize stop
 * it.
 */
#include "level/enemies/EnemyMedic.h"

#include "combat/effects/EffectHandler.h"
#include "combat/units/Gun.h"
#include "engine/physics/Collider.h"
#include "foundation/animation/AnimatorSwaps.h"
#include "foundation/scene/Relays.h"

namespace game {

STEELHOLD_REGISTER(EnemyMedic)

void EnemyMedic::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(healEnemyTrigger && healAreaEffect,
                    "a medic needs a healEnemyTrigger and a healAreaEffect");
  validator.Require(weapon && gunInHandRoot && animatorOverrider,
                    "a medic needs a weapon, a gunInHandRoot and an animatorOverrider");
}

void EnemyMedic::WhenCreated() {
  Enemy::WhenCreated();
  healEnemyTrigger->OnEnter.Subscribe(this, &EnemyMedic::AddPatient);
  healEnemyTrigger->OnExit.Subscribe(this, &EnemyMedic::RemovePatient);
}

void EnemyMedic::Initialize() {
  Enemy::Initialize();
  animatorOverrider->ReplaceAnimations(false);
  shouldShoot = false;
  StopHealing();
}

void EnemyMedic::OnParachuteLand() {
  // First, since landing in sight of the base ends the healing.
  healAreaEffect->PlayLoopingEffect(true);
  canHeal = true;
  Enemy::OnParachuteLand();
}

void EnemyMedic::EachFrame() {
  Enemy::EachFrame();
  if (!canHeal) return;
  timer += Time::Delta();
  if (timer < healInterval) return;
  // The overshoot is dropped, not carried over: with an interval of 1 and frames of 0.3 s, the
  // pulse comes at 1.2 s and the count restarts from 0.
  timer = 0;
  AreaHeal();
}

void EnemyMedic::AreaHeal() {
  // One that dies in the zone leaves it without any event.
  std::erase_if(enemiesToHeal, [](const auto& patient) { return !patient || !patient->IsAlive(); });
  for (const auto& patient : enemiesToHeal) {
    if (patient->CurrentHealthFactor() >= 1) continue;
    patient->Heal(healAmount);
    EffectHandler::PlayFromPool(healedEffect, {patient->Position(), NO_ROTATION});
  }
  // Runs even when there are no patients, and shows no healedEffect.
  Heal(selfHealAmount);
}

void EnemyMedic::AddPatient(engine::Collider& other) {
  // Removing first keeps one entry for each enemy, so entering twice can't heal it twice in a
  // pulse.
  RemovePatient(other);
  auto* patient = other.GetComponent<Enemy>();
  if (isAlive && patient && patient->IsAlive()) enemiesToHeal.emplace_back(patient);
}

void EnemyMedic::RemovePatient(engine::Collider& other) {
  const auto* leaver = other.GetComponent<Enemy>();
  std::erase_if(enemiesToHeal, [&](const auto& patient) { return patient.Get() == leaver; });
}

void EnemyMedic::Activate(BaseUnit& characterToAttack) {
  Enemy::Activate(characterToAttack);
  // Once armed, a further call for the base must not attach the gun again.
  if (shouldShoot || !IsMainBase(characterToAttack)) return;
  StopHealing();
  TakeGunToHand();
}

void EnemyMedic::TakeGunToHand() {
  SceneObject& gun = weapon->Object();
  gun.SetParent(gunInHandRoot.Get(), Keep::LocalPose);
  gun.SetLocalPosition(ZERO);
  gun.SetLocalRotation(NO_ROTATION);
  animatorOverrider->ReplaceAnimations(true);
  shouldShoot = true;
}

void EnemyMedic::Kill() {
  Enemy::Kill();
  StopHealing();
  enemiesToHeal.clear();
}

void EnemyMedic::StopHealing() {
  canHeal = false;
  timer = 0;
  healAreaEffect->StopEffect();
}

}  // namespace game
