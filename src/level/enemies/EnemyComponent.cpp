/*
 * Links a component to its enemy, and turns a boss's last moments into two global events.
 * Initialize readies the boss for a new life, after which either a deadly shot or the death itself
 * reaches PrepareToDie. The flag there lets OnPrepareToDie through once a life, and it comes
 * before OnBossKill.
 */
#include "level/enemies/EnemyComponent.h"

#include "battlefield/occlusion/DisabledByCameraObject.h"
#include "combat/units/BasePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "level/enemies/Enemy.h"

namespace game {

STEELHOLD_REGISTER(EnemyComponent)
STEELHOLD_REGISTER(BossEnemyComponent)

void EnemyComponent::Initialize(Enemy& enemy) { connectedEnemy = enemy; }

void BossEnemyComponent::Validate(Validator& validator) const {
  validator.Require(dieCamera, "a boss needs a dieCamera");
}

void BossEnemyComponent::WhenCreated() {
  BasePlayer::OnCharacterShooted.Subscribe(this, &BossEnemyComponent::BasePlayer_OnCharacterShooted);
}

void BossEnemyComponent::Initialize(Enemy& enemy) {
  EnemyComponent::Initialize(enemy);
  isPreparedToDie = false;
  DisableBossCamera();
  // Initialize runs again on reuse, and a second subscription would announce one death twice.
  enemy.OnKill.Unsubscribe(this);
  enemy.OnKill.Subscribe(this, &BossEnemyComponent::Enemy_OnKill);
}

void BossEnemyComponent::BasePlayer_OnCharacterShooted(BasePlayer& player, BaseUnit& attackedUnit) {
  // The event reports shots at other units too, hence the comparison with its own enemy. A shot of
  // 60 at 50 health announces the end early; a death by other means is announced from
  // Enemy_OnKill.
  if (&attackedUnit == connectedEnemy.Get() && player.Damage() > attackedUnit.CurrentHealth()) PrepareToDie();
}

void BossEnemyComponent::Enemy_OnKill() {
  PrepareToDie();
  OnBossKill.Raise(*this);
}

void BossEnemyComponent::PrepareToDie() {
  if (!std::exchange(isPreparedToDie, true)) OnPrepareToDie.Raise(*this);
}

void BossEnemyComponent::EnableBossCamera() { dieCamera->SetEnabled(true); }

void BossEnemyComponent::DisableBossCamera() { dieCamera->SetEnabled(false); }

void BossEnemyComponent::EnableLocalBounds(bool isNeedDisable) {
  if (!localCameraBoundsComponent) return;
  localCameraBoundsComponent->EnableObjects(Object().Position());
  if (isNeedDisable) localCameraBoundsComponent->DisableObjects();
}

}  // namespace game
