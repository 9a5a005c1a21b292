#pragma once

#include "level/enemies/Enemy.h"

namespace game {

class BaseAnimation;

/// A scripted enemy: it walks to a given point, can show a speech bubble, and neither fires nor takes damage
/// until its fight is switched on. Content may call `ActivateFight`, `DeactivateFight` and `ClearEvent`.
class EnemyBandit : public Enemy {
 public:
  static constexpr AnimatorKey DIALOGUE_KEY{"Dialogue"};
  static constexpr AnimatorKey BANDIT_IDLE_KEY{"BanditIdle"};

  void Initialize() override;
  /// Switches the fight off and sends it to where the object is now, leaving its path if it has one.
  void Initialize(const SceneObject& moveTransform, bool canShowBubble, Callback<EnemyBandit&> onArrival);
  void ClearEvent() { onComplete = {}; }
  /// One that has a path goes on along it.
  void ActivateFight();
  /// Leaves it blind, until its activator is enabled again.
  void DeactivateFight();
  void SetBanditAnimation(bool isMain);

  bool CanShoot() const override { return canShoot && isFightActive; }

 protected:
  void Validate(Validator& validator) const override;
  bool IsTimerStarted() const override { return isTimerStarted && isFightActive; }
  void CheckFinishPoint() override;

 private:
  void HideBubble();

  Ref<BaseAnimation> dialogueBarAnimation;

  bool isFightActive = false;
  std::optional<Vec3> movePosition;
  Callback<EnemyBandit&> onComplete;

  STEELHOLD_FIELDS(EnemyBandit, Enemy, dialogueBarAnimation)
};

/// The script of a bandit in a wave. He comes under a white flag, stops to taunt the first unit that he sees,
/// then drops the flag and fights.
class BanditParley : public EnemyComponent {
 public:
  void Initialize(Enemy& enemy) override;
  void Activate(BaseUnit& characterToAttack) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Speak(EnemyBandit& bandit);

  Ref<SceneObject> flag;
  float speechDuration = 2;

  bool hasBegun = false;

  STEELHOLD_FIELDS(BanditParley, EnemyComponent, flag, speechDuration)
};

}  // namespace game
