#pragma once

#include "foundation/Prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BasePlayer;
class BaseUnit;
class Enemy;
class LocalCameraBoundsComponent;

/// Gives an enemy a role without a subclass. It sits on the enemy's object, which tells it of each step of
/// its life. `Initialize` runs again each time a pooled enemy is reused; an override calls this one.
class EnemyComponent : public Component {
 public:
  virtual void Initialize(Enemy& enemy);
  virtual void ModelStartHiding() {}
  virtual void Respawn() {}
  virtual void OnParachuteLand() {}
  /// Every frame, for each unit in the enemy's view.
  virtual void Activate(BaseUnit& /*characterToAttack*/) {}
  virtual void Kill() {}

  Enemy& ConnectedEnemy() const { return *connectedEnemy; }

 protected:
  Ref<Enemy> connectedEnemy;

  STEELHOLD_FIELDS(EnemyComponent, Component)
};

/// Makes its enemy a boss, and announces its last moments and its death.
class BossEnemyComponent : public EnemyComponent {
 public:
  /// Once in each life: when a shot that will kill it is fired, or else as it dies.
  static inline GlobalEvent<BossEnemyComponent&> OnPrepareToDie;
  static inline GlobalEvent<BossEnemyComponent&> OnBossKill;

  void Initialize(Enemy& enemy) override;

  void EnableBossCamera();
  void DisableBossCamera();
  /// Shows what lies around it for the close-up; with `isNeedDisable`, only for a while.
  void EnableLocalBounds(bool isNeedDisable);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void BasePlayer_OnCharacterShooted(BasePlayer& player, BaseUnit& attackedUnit);
  void Enemy_OnKill();
  void PrepareToDie();

  Ref<VirtualCamera> dieCamera;
  Ref<LocalCameraBoundsComponent> localCameraBoundsComponent;

  bool isPreparedToDie = false;

  STEELHOLD_FIELDS(BossEnemyComponent, EnemyComponent, dieCamera, localCameraBoundsComponent)
};

}  // namespace game
