/*
 * Turns hits on the main base into staged cracks, a heal offer and finally an explosion. Hit
 * passes scaled damage to BaseUnit, then compares the health that is left with the next skin share
 * and with the heal threshold. EachFrame moves the damage scale as the squad crosses the set
 * distance. A claimed reward comes back from the popup through OnRewardGot to HealByReward, while
 * Kill withdraws the offer and starts the delayed break-up.
 */
#include "level/run/InGameBase.h"

#include "battlefield/breaking/BreakableObject.h"
#include "combat/camera/CameraController.h"
#include "combat/components/UpgradedSkinComponent.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "level/hud/Vignette.h"
#include "level/run/HealBaseRewardPopup.h"
#include "level/run/LevelManager.h"
#include "shell/config/AbTestController.h"

namespace game {

STEELHOLD_REGISTER(InGameBase)

void InGameBase::Validate(Validator& validator) const {
  BaseUnit::Validate(validator);
  validator.Require(!healthSettings.canRespawn && !healthSettings.canHeal,
                    "a main base neither heals nor respawns");
  validator.Require(collider && upgradedSkinComponent && baseParent && brokenBase,
                    "a main base needs a collider, skins, a baseParent and a brokenBase");
  validator.Require(baseKillCamera && rewardHealSettings.healBaseRewardPopup,
                    "a main base needs a baseKillCamera and a healBaseRewardPopup");
  // TryCrack looks at the next share alone and HealByReward stops at the first one exceeded, so
  // both depend on this order.
  validator.Require(std::ranges::is_sorted(healthFactorsToChangeSkin, std::greater()),
                    "healthFactorsToChangeSkin must fall");
}

void InGameBase::WhenCreated() {
  BaseUnit::WhenCreated();
  rewardHealSettings.healBaseRewardPopup->OnRewardGot.Subscribe(this, &InGameBase::HealByReward);
}

void InGameBase::WhenStarted() {
  BaseUnit::WhenStarted();
  Initialize();
  // The maximum is scaled before the stored health is restored, as it is the upper limit for it.
  // With a maximum of 1500, a stored 1200 is kept, 2000 becomes 1500, and 0 means full health.
  SetMaxHealthPoints(MaxHealthPoints() * AbTestController::MainBaseHpMultiplayer());
  if (const auto* squad = PlayerController::Current()) playerTransform = squad->MainPointToFollow().Object();
  const float stored = LevelManager::CurrentLevelSavedInfo().baseHealthPoint;
  SetCurrentHealth(stored > 0 ? std::min(stored, MaxHealthPoints()) : MaxHealthPoints());
}

// ---- Being spared while the squad is away

void InGameBase::SetReduceDamageValues(float distanceFromBase, float damageMultiplayer) {
  // A new distance counts from the next frame, but a new multiplier is read only when the squad
  // next goes out of range.
  distanceFromBaseForReduceDamage = distanceFromBase;
  baseTakenDamageMultiplayer = damageMultiplayer;
}

bool InGameBase::IsPlayerInReduceRange() const {
  // True beyond the distance, not within it. Without a squad it is false, so the damage stays
  // whole.
  return playerTransform &&
         Distance(playerTransform->Position(), Position()) > distanceFromBaseForReduceDamage;
}

void InGameBase::EachFrame() {
  BaseUnit::EachFrame();
  const bool isAway = IsPlayerInReduceRange();
  // Goes on only in the frame where the squad crosses the distance. The new tween starts from the
  // current multiplier, so turning back halfway causes no jump in the damage.
  if (std::exchange(previousIsPlayerInReduceRange, isAway) == isAway) return;
  changeDamage.Kill();
  changeDamage = changeDamageMultiplayerAnimationInfo.Between(
      this, takenDamageCurrentMultiplayer, isAway ? baseTakenDamageMultiplayer : 1,
      [this](float share) { takenDamageCurrentMultiplayer = share; });
}

// ---- Damage

void InGameBase::Hit(BaseUnit* owner, float damage, bool isCritical) {
  if (!isAlive) return;
  BaseUnit::Hit(owner, damage * takenDamageCurrentMultiplayer, isCritical);
  // Needs the health that BaseUnit::Hit has just lowered.
  TryCrack();
  if (isAlive) {
    if (CurrentHealthFactor() < rewardHealSettings.neededHealthFactor) {
      rewardHealSettings.healBaseRewardPopup->SetCanShow(true);
    }
    Vignette::Instance().TryShow(true);
  }
  OnHealthChanged.Raise(currentHealth);
}

void InGameBase::TryCrack() {
  if (currentSkinStage >= std::ssize(healthFactorsToChangeSkin)) return;
  // One hit advances at most one stage. With shares 0.7 and 0.4, a fall from 1 to 0.6 leads to
  // stage 1, and the next crack waits for health below 0.4.
  if (CurrentHealthFactor() >= healthFactorsToChangeSkin[currentSkinStage]) return;
  currentSkinStage++;
  Crush();
  After(delayBeforeChangeSkin, this, [this] {
    upgradedSkinComponent->UpgradeApplied(currentSkinStage, true);
  }).OnRealTime();
}

void InGameBase::Crush() {
  baseCrushEffect.CreateAndPlayEffect();
  CameraController::Instance().ShakeCurrentCamera(crushCameraShakeTime, crushCameraShakeAmplitude);
}

void InGameBase::Kill() {
  BaseUnit::Kill();
  collider->SetEnabled(false);
  rewardHealSettings.healBaseRewardPopup->Hide();
  // The explosion waits in real time, so slowed game time does not stretch it.
  After(delayBeforeExplode, this, &InGameBase::BreakApart).OnRealTime();
}

void InGameBase::BreakApart() {
  baseParent->SetActive(false);
  Instantiate(*brokenBase, Object()).BreakSpherically(explodeBaseMagnitude, explodeBaseAdditionalDirection);
  Crush();
}

void InGameBase::HealByReward() {
  // A reward may arrive after the base has fallen, and must not give health to a dead one.
  if (!isAlive) return;
  AddHealth(MaxHealthPoints() * rewardHealSettings.healAmount);
  OnHealthChanged.Raise(currentHealth);
  OnRecovered.Raise();
  for (int stage = 0; stage < std::ssize(healthFactorsToChangeSkin); stage++) {
    // At 0.5 health with shares 0.7 and 0.4, stage 0 fails and stage 1 matches. At or below the
    // last share the skin is left alone.
    if (CurrentHealthFactor() > healthFactorsToChangeSkin[stage])
      return upgradedSkinComponent->UpgradeApplied(stage, true);
  }
}

}  // namespace game
