#pragma once

#include "level/enemies/Enemy.h"

namespace game {

class AnimatorOverrider;

/// Walks unarmed, and heals itself and the enemies in its zone at an interval. At the main base it takes its
/// gun in hand, and heals no more in that life.
class EnemyMedic : public Enemy {
 public:
  void Initialize() override;
  void Kill() override;
  void Activate(BaseUnit& characterToAttack) override;
  void AreaHeal();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachFrame() override;
  void OnParachuteLand() override;

 private:
  void AddPatient(engine::Collider& other);
  void RemovePatient(engine::Collider& other);
  void StopHealing();
  void TakeGunToHand();

  Ref<TriggerCollisionChecker> healEnemyTrigger;
  int healAmount = 20;
  int selfHealAmount = 5;
  float healInterval = 1;
  Ref<EffectHandler> healAreaEffect;
  /// A template, shown on each enemy that has gained health.
  Ref<EffectHandler> healedEffect;
  Ref<SceneObject> gunInHandRoot;
  /// Its override is the armed set.
  Ref<AnimatorOverrider> animatorOverrider;

  std::vector<SpawnRef<Enemy>> enemiesToHeal;
  float timer = 0;
  bool canHeal = false;

  STEELHOLD_FIELDS(EnemyMedic, Enemy, healEnemyTrigger, healAmount, selfHealAmount, healInterval,
                   healAreaEffect, healedEffect, gunInHandRoot, animatorOverrider)
};

}  // namespace game
