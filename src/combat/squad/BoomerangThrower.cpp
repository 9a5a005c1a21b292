/*
 * Swaps the thrown boomerang after the base class has applied a new upgrade level. If no entry is
 * reached, or it is empty, the current one stays.
 */
#include "combat/squad/BoomerangThrower.h"

#include "combat/components/UpgradedSkinComponent.h"
#include "combat/weapons/BaseBulletController.h"
#include "combat/weapons/Boomerang.h"

namespace game {

STEELHOLD_REGISTER(BoomerangThrower)

void BoomerangThrower::ChangeUpgradeLevel(int upgradeLevel) {
  FollowerPlayer::ChangeUpgradeLevel(upgradeLevel);
  const auto* reached = FindReachedLevel(boomerangByUpgrade, upgradeLevel);
  if (reached && reached->second) bulletController->SetBullet(reached->second);
}

}  // namespace game
