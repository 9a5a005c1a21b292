#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/weapons/BaseBulletController.h"
#include "foundation/timers/UpdateController.h"

namespace game {

class Gun;

/// A flame thrower. Each shot keeps a box in front of it burning for a while, which hits what is inside at
/// intervals and sets it alight. The flame that is seen is the gun's shot effect.
class FlameController : public BaseBulletController, public IUpdatableObject {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  void StopAttack();
  void TryStopAttackEffect();
  bool IsInAttack() const { return isInAttack; }

  int BulletsCount() const override { return 1; }
  void UpdateObject(float deltaTime) override;

 protected:
  void WhenCreated() override { UpdateController::AddObject(*this); }
  void BaseUnit_OnIsInFight(bool isInFight) override;

 private:
  void Scorch();

  Ref<Gun> connectedGun;
  float timeBetweenPoisonFlame = 1;
  int poisonsCount = 2;
  /// Shown on a unit that burns.
  EffectGenerateInfo poisonEffectGenerationInfo;
  /// The centre of the box in the controller's space, and its full size in metres.
  Vec3 flameOffset;
  Vec3 flameSize;
  LayerMask flameMask;
  float maxActiveTime = 0;
  float delayForDamage = 0;

  float currentActiveTime = 0;
  float currentDelayForDamage = 0;
  bool isInAttack = false;

  STEELHOLD_FIELDS(FlameController, BaseBulletController, connectedGun, timeBetweenPoisonFlame, poisonsCount,
                   poisonEffectGenerationInfo, flameOffset, flameSize, flameMask, maxActiveTime,
                   delayForDamage)
};

}  // namespace game
