#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/units/BaseUnit.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BreakableObject;
class HealBaseRewardPopup;

/// The main base, which the enemies walk to. The level is lost when it falls. It cracks in stages as its
/// health goes, is spared some damage while the squad is far away, and can be healed for an advert.
class InGameBase : public BaseUnit {
 public:
  struct RewardHealSettings {
    /// Below this share of health the heal is on offer.
    float neededHealthFactor = 0;
    /// The share of the full health that it gives.
    float healAmount = 0;
    Ref<HealBaseRewardPopup> healBaseRewardPopup;

    STEELHOLD_RECORD(RewardHealSettings, neededHealthFactor, healAmount, healBaseRewardPopup)
  };

  /// With the health that is left.
  Event<float> OnHealthChanged;
  Event<> OnRecovered;

  void Hit(BaseUnit* owner, float damage, bool isCritical) override;
  void Kill() override;

  void SetReduceDamageValues(float distanceFromBase, float damageMultiplayer);
  /// Whether the squad is far enough away for the damage to be reduced.
  bool IsPlayerInReduceRange() const;
  VirtualCamera& BaseKillCamera() const { return *baseKillCamera; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void TryCrack();
  void Crush();
  void BreakApart();
  void HealByReward();

  /// What is hidden when it explodes.
  Ref<SceneObject> baseParent;
  /// Falling shares of health, below each of which the next skin shows.
  std::vector<float> healthFactorsToChangeSkin;
  Ref<BreakableObject> brokenBase;
  // Real seconds.
  float delayBeforeExplode = 1;
  float delayBeforeChangeSkin = 0.3f;
  float crushCameraShakeTime = 0.4f;
  float crushCameraShakeAmplitude = 3;
  Vec3 explodeBaseAdditionalDirection = ZERO;
  float explodeBaseMagnitude = 0;
  RewardHealSettings rewardHealSettings;
  AnimationInfo changeDamageMultiplayerAnimationInfo;
  EffectGenerateInfo baseCrushEffect;
  Ref<VirtualCamera> baseKillCamera;

  int currentSkinStage = 0;
  float distanceFromBaseForReduceDamage = 0;
  float baseTakenDamageMultiplayer = 1;
  float takenDamageCurrentMultiplayer = 1;
  Ref<SceneObject> playerTransform;
  bool previousIsPlayerInReduceRange = false;
  Tween changeDamage;

  STEELHOLD_FIELDS(InGameBase, BaseUnit, baseParent, healthFactorsToChangeSkin, brokenBase,
                   delayBeforeExplode, delayBeforeChangeSkin, crushCameraShakeTime, crushCameraShakeAmplitude,
                   explodeBaseAdditionalDirection, explodeBaseMagnitude, rewardHealSettings,
                   changeDamageMultiplayerAnimationInfo, baseCrushEffect, baseKillCamera)
};

}  // namespace game
