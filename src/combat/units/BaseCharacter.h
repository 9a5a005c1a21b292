#pragma once

#include <span>

#include "combat/interfaces/ILakeInteractableCharacter.h"
#include "combat/targeting/PredictPositionCalculator.h"
#include "combat/units/BaseUnit.h"
#include "engine/physics/RigidBody.h"

namespace game {

class BaseBulletController;
class IBreakableUnit;
class Gun;
class ObjectRagdoll;
class Parashute;
struct AnimationInfo;

/// A unit with a body and a weapon. It turns, fires when its aim lines up, falls as a ragdoll, sinks into
/// the ground and comes back by parachute. Derived classes choose the target and run the fire timer.
///
/// The upper body, `rotationTransform`, faces its own -x, so the bullet controller sits under it at a yaw
/// of -90. On any other rig the aim test never passes.
class BaseCharacter : public BaseUnit, public ILakeInteractableCharacter {
 public:
  static constexpr AnimatorKey RUN_KEY{"IsRunning"};
  static constexpr AnimatorKey ATTACK_KEY{"Attack"};
  static constexpr AnimatorKey RESPAWN_KEY{"Respawn"};
  static constexpr AnimatorKey GLIDER_KEY{"Glider"};
  static constexpr AnimatorKey END_GLIDER_KEY{"EndGlider"};
  static constexpr AnimatorKey WIN_DANCE_KEY{"WinDance"};
  static constexpr AnimatorKey WEATHER_KEY{"WeatherType"};
  static constexpr AnimatorKey RUN_MULTIPLIER_KEY{"RunMultiplier"};

  /// After each shot: its target (which may be null), direction, range, and whether it is critical.
  Event<BaseUnit*, Vec3, float, bool> OnShoot;
  Event<BaseCharacter&> OnDeadBodyStartHide;

  void Initialize() override;
  /// A character that cannot shoot takes no damage either.
  void Hit(BaseUnit* owner, float damage, bool isCritical) override;
  void Kill() override;
  void Respawn(bool isInstance) override;

  // ---- Shooting

  /// Fires if the aim lines up. If not, the attack stays pending and every later turn tries it again.
  virtual void Attack(BaseUnit& characterToAttack);
  virtual void Fire(BaseUnit* targetUnit, Vec3 direction);
  virtual void ChangeGunShotEffect(Ref<EffectHandler> shotEffect);
  /// Entries may have died or gone since they were listed.
  virtual std::span<const Ref<BaseUnit>> VisibleEnemies() const { return {}; }
  virtual BaseUnit* TargetUnit() const { return nullptr; }
  BaseUnit* CharacterToShoot() const { return characterToShoot.Get(); }

  float Damage() const { return GetCharacterParameter(CharacterParameterType::Damage); }
  void SetDamage(float value) { SetCharacterParameter(CharacterParameterType::Damage, value); }
  float FireRate() const { return GetCharacterParameter(CharacterParameterType::FireRate); }
  void SetFireRate(float value) { SetCharacterParameter(CharacterParameterType::FireRate, value); }
  float CriticalChance() const { return GetCharacterParameter(CharacterParameterType::CriticalChance); }
  float BaseBulletDamage() const { return bulletDamage; }
  float BaseFireRate() const { return fireRate; }
  float BaseCriticalChance() const { return criticalChance; }
  /// Each of these two makes a new random draw.
  float RandomizedFireDelay() const;
  float GetDamage(bool& isCritical) const;

  /// Its position and forward axis are what the aim test compares with the target.
  SceneObject& CheckBulletDirectionTransform() const;
  /// Where to aim: the unit's centre, or a point ahead of it.
  Vec3 GetCenterPositionForUnit(const BaseUnit& unit) const;
  /// False, and both are left alone, unless the character aims ahead.
  bool TryGetFireTowardsInfo(FireTowardsSettings& settings, FireTowardsInfo& info) const;

  // ---- Turning and animation. `isInstance` turns at once instead of smoothly.

  virtual void SetRotation(Vec3 direction, bool isInstance);
  /// `direction` runs from the target to the character.
  virtual void SetBodyRotation(Vec3 direction, bool isInstance);
  void ResetBodyRotation();
  void RotateTo(const SceneObject& target, const AnimationInfo& rotateInfo);
  /// `distance` is what it moved in the last physics step.
  virtual void SetMovementAnimation(float distance);
  void StopMoveAnimation() { SetMovementAnimation(0); }
  void SetRunAnimatorMultiplier(float multiplier);
  void EnableGliderAnimation(bool isEnable);
  void PlayWinDance();
  void StopWinDance();
  /// Tells the animator which weather the character is dressed for.
  void SetWeather();
  void SetSpeed(float value) { speed = value; }

  // ---- How it dies

  Vec3 DeathForceDirection() const { return rewriteDeathForceDirection.value_or(Object().Forward()); }
  /// Backwards and up.
  Vec3 ResultDeathForce() const;
  std::optional<Vec3> RewriteDeathForceDirection() const { return rewriteDeathForceDirection; }
  void SetRewriteDeathForceDirection(std::optional<Vec3> value) { rewriteDeathForceDirection = value; }
  float DeathForceMultiply() const { return deathForceMultiply; }
  void SetDeathForceMultiply(float factor) { deathForceMultiply = factor; }
  float AddToHideBodyDelay() const { return addToHideBodyDelay; }
  void SetAddToHideBodyDelay(float seconds) { addToHideBodyDelay = seconds; }
  bool IsCanEnableRagdollOnDeath() const { return isCanEnableRagdollOnDeath; }
  void SetIsCanEnableRagdollOnDeath(bool canEnable) { isCanEnableRagdollOnDeath = canEnable; }
  bool IsCanBreakOnDeath() const { return isCanBreakOnDeath; }
  void SetIsCanBreakOnDeath(bool canBreak) { isCanBreakOnDeath = canBreak; }

  BaseCharacter& SwimCharacter() final { return *this; }
  std::vector<Ref<RigidBody>> LakeRigidbodies() const override;
  std::vector<Ref<RigidBody>> SetByLakeForceBodies() const override { return {}; }

  // ---- Parts. A pointer is null when the character has no such part.

  game::CharacterType CharacterType() const { return characterType; }
  SceneObject& Model() const { return *model; }
  SceneObject* RotationTransform() const { return rotationTransform.Get(); }
  float BodyRotationSpeed() const { return bodyRotationSpeed; }
  Gun* Weapon() const { return weapon.Get(); }
  BaseBulletController* BulletController() const { return bulletController.Get(); }

 protected:
  /// An aim point lower than this never tilts the upper body: it is shot at level.
  static constexpr float MIN_PITCH_HEIGHT = 0.2f;

  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

  void InitializeCharacterParameters() override;
  /// Whether shots leave along the bullet controller's forward axis and not straight at the target.
  virtual bool FiresAlongMuzzle() const { return useBulletForwardForAttack; }
  virtual void CharacterShooted(BaseUnit& /*characterToAttack*/) {}
  virtual void ModelStartHiding();
  virtual void OnDeadBodyHide() {}
  virtual void Parachute_OnCameraBounds(bool /*isEnter*/) {}
  virtual void OnParachuteLand();
  /// Whether its parachute goes on falling while the game stands still.
  virtual bool DropsOnRealTime() const { return false; }

  /// Tilts a part that faces its own -x, so that a shot from `muzzle` meets `aim`. A target nearer than
  /// `minDistance` counts as that far away.
  static void PitchTowards(SceneObject& part, Vec3 muzzle, Vec3 aim, float minDistance = 0);

  Ref<ObjectRagdoll> ragdoll;
  Ref<SceneObject> model;
  game::CharacterType characterType = game::CharacterType::None;
  /// The share of the remaining turn made per second; `bodyRotationSpeed` likewise.
  float rotationSpeed = 0;
  float runAnimationTreshhold = 0.015f;
  float deadBodyHideTime = 5;
  float deathForce = 100;
  float yAdditionalDeathForce = 0;
  float deadBodyFallTime = 2;
  Ref<Gun> weapon;
  Ref<SceneObject> weaponRoot;
  bool isFireTowards = false;
  FireTowardsSettings fireTowardsSettings;
  Ref<BaseBulletController> bulletController;
  bool useCustomTransformForCheckBulletDirection = false;
  Ref<SceneObject> customTransformForCheckBulletDirection;
  /// Shots per second.
  float fireRate = 0;
  bool useFirstShotDelay = false;
  float firstShotDelay = 0;
  bool shouldResetRechargeTimerOnEnemyEnter = false;
  /// The share by which the delay between shots varies either way.
  float fireVariation = 0;
  float bulletDamage = 0;
  float bulletRange = 0;
  /// From a random value in -1..1 to degrees.
  Curve scatterCurve{std::vector<Curve::Key>(1)};
  float criticalChance = 0;
  float criticalDamageCoefficient = 1;
  Ref<IBreakableUnit> breakableUnitComponent;
  Ref<Parashute> parachutePrefab;
  float respawnOffset = 5;
  float respawnFlyDuration = 3;
  Curve flyCurve;
  float respawnRotationStrength = 30;
  int respawnRotationVibrato = 3;
  /// Degrees that a swing may stray from side to side; 90 swings any way.
  float respawnRotationRandomness = 90;
  Ref<SceneObject> rotationTransform;
  float bodyRotationSpeed = 0;
  float speed = 300;
  bool checkYPositionForRange = false;
  /// The chord between the unit vectors to the target and along the muzzle; 0.2 is about 11.5 degrees.
  float attackAngleVariation = 0.2f;
  float forceShootingRange = 0.5f;
  WeatherType weatherType = WeatherType::None;
  bool useBulletForwardForAttack = false;

  Vec3 lastPosition = ZERO;
  /// The fire timer, and the seconds that it has to reach.
  float currentFireDelay = 0;
  float randomizedFireDelay = 0;
  float bodyRotationAngle = 90;
  bool isInitialized = false;
  bool isLanded = false;
  bool canRotateBody = true;
  Ref<BaseUnit> characterToShoot;

 private:
  void RetryPendingAttack();
  void TakeUpWeapon();
  void HideDeadBody();
  void DropIn();
  void StowParachute();
  void CancelDrop();

  std::optional<AxisLocks> startConstraints;
  Quat rotationTransformStartLocalRotation = NO_ROTATION;
  FireTowardsInfo fireTowardsInfo;
  std::optional<Vec3> rewriteDeathForceDirection;
  float deathForceMultiply = 1;
  float addToHideBodyDelay = 0;
  bool isCanEnableRagdollOnDeath = true;
  bool isCanBreakOnDeath = true;
  SpawnRef<Parashute> parachute;
  Tween hideModelDelayTween, hideModelTween;
  Tween dropTween, swingTween;

  STEELHOLD_FIELDS(BaseCharacter, BaseUnit, ragdoll, model, characterType, rotationSpeed,
                   runAnimationTreshhold, deadBodyHideTime, deathForce, yAdditionalDeathForce,
                   deadBodyFallTime, weapon, weaponRoot, isFireTowards, fireTowardsSettings, bulletController,
                   useCustomTransformForCheckBulletDirection, customTransformForCheckBulletDirection,
                   fireRate, useFirstShotDelay, firstShotDelay, shouldResetRechargeTimerOnEnemyEnter,
                   fireVariation, bulletDamage, bulletRange, scatterCurve, criticalChance,
                   criticalDamageCoefficient, breakableUnitComponent, parachutePrefab, respawnOffset,
                   respawnFlyDuration, flyCurve, respawnRotationStrength, respawnRotationVibrato,
                   respawnRotationRandomness, rotationTransform, bodyRotationSpeed, speed,
                   checkYPositionForRange, attackAngleVariation, forceShootingRange, weatherType,
                   useBulletForwardForAttack)
};

}  // namespace game
