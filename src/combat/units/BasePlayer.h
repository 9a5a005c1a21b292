#pragma once

#include "combat/units/BaseCharacter.h"

namespace game {

class PlayerActivator;

/// A character on the player's side: a squad member, a vehicle, a tower's gun or a barrack's soldier. Its
/// `PlayerActivator` chooses the target; each physics step it turns its upper body that way and attacks
/// whenever its fire timer runs out.
class BasePlayer : public BaseCharacter {
 public:
  static constexpr float BODY_ROTATION_ANGLE = 90;
  static constexpr AnimatorKey BACKWARD_KEY{"IsBackward"};

  /// With the shooter and its target.
  static inline GlobalEvent<BasePlayer&, BaseUnit&> OnCharacterShooted;

  void Initialize() override;
  void Hit(BaseUnit* owner, float damage, bool isCritical) override;
  void Kill() override;
  bool IsDamageable() const override { return isNeedOverrideIsDamageable || BaseCharacter::IsDamageable(); }
  void SetIsInFight(bool inFight) override;
  void SetRotation(Vec3 direction, bool isInstance) override;
  void SetMovementAnimation(float distance) override;
  void IncreaseSpeed(float value) override { speed += value; }
  float GetCurrentSpeed() const override { return speed; }
  std::span<const Ref<BaseUnit>> VisibleEnemies() const override;
  BaseUnit* TargetUnit() const override { return Enemy(); }

  /// Null ends the fight.
  virtual void SetEnemy(BaseUnit* newEnemy);
  /// Does nothing without settings.
  virtual void TryUpgrade(const UpgradeSettings* upgradeSettings, int upgradeLevel);
  virtual void PlayUpgradeEffect();
  /// One physics step towards the point: at a constant speed, or the faster the further away it is.
  virtual void MoveFollower(Vec3 followPoint, bool isConstantSpeed);
  /// A record that has no parameters yet is filled with the character's own instead.
  void ApplySavedCharacterParameters(SavedCharacterParametersInfo& info);

  BaseUnit* Enemy() const { return enemy.Get(); }
  game::PlayerActivator& PlayerActivator() const { return *playerActivator; }
  /// While off, the body does not turn towards the target.
  bool IsShootingEnabled() const { return isShootingEnabled; }
  void SetIsShootingEnabled(bool isOn) { isShootingEnabled = isOn; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachPhysicsStep() override;

  void CharacterShooted(BaseUnit& characterToAttack) override;
  void OnParachuteLand() override;

  /// Metres per second along each ground axis.
  float limitedSpeed = 7;
  Ref<game::PlayerActivator> playerActivator;
  Ref<EffectHandler> upgradeEffect;
  bool isInitializeOnStart = false;
  bool isNeedOverrideIsDamageable = false;
  /// Also tilts the upper body towards the target.
  bool isNeedAimInXAxis = false;
  float minDistanceForRotateByXAxis = 0;

  Ref<BaseUnit> enemy;
  /// It is moving away from its target, and so runs backwards.
  bool isBackward = false;

 private:
  void AimAt(const BaseUnit& target);
  void RunFireTimer();

  float previousRange = 0;
  bool isShootingEnabled = true;

  STEELHOLD_FIELDS(BasePlayer, BaseCharacter, limitedSpeed, playerActivator, upgradeEffect,
                   isInitializeOnStart, isNeedOverrideIsDamageable, isNeedAimInXAxis,
                   minDistanceForRotateByXAxis)
};

}  // namespace game
