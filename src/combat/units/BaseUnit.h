#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/interfaces/IAffectedByBullet.h"
#include "combat/interfaces/IHealthable.h"
#include "engine/animation/AnimatorKey.h"
#include "shell/data/CharacterParameters.h"
#include "shell/data/TransformData.h"

namespace engine {
class Animator;
class RigidBody;
class Sprite;
}  // namespace engine

namespace game {

class EffectHandler;
class GlowComponent;
class UnitComponent;
class UnitDataBehaviour;
class UnitEffectsController;
class UpgradedSkinComponent;

/// How a unit heals and what becomes of it when it dies. Times are in seconds.
struct HealthSettings {
  float healthPoints = 0;
  bool canHeal = true;
  /// Without damage, before healing starts.
  float healDelay = 0;
  /// In which a whole bar would heal, at one heal step per physics step.
  float healingTime = 0;
  /// A unit that can respawn is never removed.
  bool canRespawn = true;
  bool isNeedDestroy = true;
  /// Removal switches the object off, or else returns it to the pool, or else destroys it.
  bool shouldDisableObject = false;
  bool shouldAddToPool = true;
  float respawnTime = 0;

  STEELHOLD_RECORD(HealthSettings, healthPoints, canHeal, healDelay, healingTime, canRespawn, isNeedDestroy,
                   shouldDisableObject, shouldAddToPool, respawnTime)
};

/// Everything that has health in a fight. It takes hits, heals after a quiet spell, dies when its health
/// falls below zero, and is then removed or respawned. Whoever spawns it calls `Initialize` before it
/// fights. An override of a hook, `Initialize`, `Kill` or `Respawn` calls its base. Links that content
/// leaves empty are found on the object and its children; those still missing are skipped.
class BaseUnit : public Component, public IAffectedByBullet, public IHealthable {
 public:
  static constexpr AnimatorKey IS_IN_FIGHT{"IsInFight"};
  /// Real seconds from death to removal.
  static constexpr float DESTROY_DELAY = 4;

  /// Its subscribers are dropped at every death, and so are those of `OnCausedDamage`.
  Event<> OnKill;
  Event<> OnRespawn;
  /// With the health that is left, which may be below 0.
  Event<float> OnTakeDamage;
  /// On the attacker, with its victim and the damage, before that is applied.
  Event<BaseUnit&, float> OnCausedDamage;
  /// On every write of the flag, also one that changes nothing.
  Event<bool> OnIsInFight;

  BaseUnit();
  ~BaseUnit() override;

  // ---- Life

  virtual void Initialize();
  /// Does not ask whether the unit still lives.
  virtual void Kill();
  void KillInstant();
  /// `isInstance` asks for a respawn without any entrance.
  virtual void Respawn(bool isInstance);
  bool IsAlive() const final { return isAlive; }
  bool WakeOnHealthChange(Component& watcher) final;
  /// Runs none of the steps of death or respawn.
  void SetIsAlive(bool alive);
  void ClearKillEvent() { OnKill.Clear(); }
  void TrySpawnDeathEffect();

  bool CanRespawn() const { return isRespawnAllowed; }
  void SetCanRespawn(bool isAllowed) { isRespawnAllowed = isAllowed; }
  float RespawnTime() const { return healthSettings.respawnTime; }
  float AddToDestroyDelay() const { return addToDestroyDelay; }
  void SetAddToDestroyDelay(float seconds) { addToDestroyDelay = seconds; }
  bool IsCanPlayDeathAnimation() const { return isCanPlayDeathAnimation; }
  void SetIsCanPlayDeathAnimation(bool canPlay) { isCanPlayDeathAnimation = canPlay; }
  bool IsCanPlayDeathEffect() const { return isCanPlayDeathEffect; }
  void SetIsCanPlayDeathEffect(bool canPlay) { isCanPlayDeathEffect = canPlay; }

  // ---- Health

  void BulletCollided(BaseUnit* owner, float damage, bool isCritical) final;
  void Explode(float explosionForce, Vec3 explosivePosition, float explosiveRadius) override;
  /// Damage that the owner's skills do not hear of. `owner` may be null.
  virtual void Hit(BaseUnit* owner, float damage, bool isCritical);
  void CausedDamage(BaseUnit& damagedUnit, float damage) { OnCausedDamage.Raise(damagedUnit, damage); }
  virtual void Heal(int amount);
  void RecoverHealth();

  virtual bool IsDamageable() const { return isDamagable || !isTowerDefenceLevel; }
  bool CanReceiveDamage() const { return canReceiveDamage; }
  void SetCanReceiveDamage(bool canReceive) { canReceiveDamage = canReceive; }
  float CurrentHealth() const { return currentHealth; }
  /// Raises no event and never kills.
  void SetCurrentHealth(float value) {
    currentHealth = value;
    HealthChanged();
  }
  float CurrentHealthFactor() const final;
  float MaxHealthPoints() const final { return cachedMaxHealthPoints; }
  void SetMaxHealthPoints(float value) { SetCharacterParameter(CharacterParameterType::Health, value); }
  bool IsHealing() const { return isHealing; }
  void SetIsHealing(bool healing);

  // ---- Parameters and upgrades

  /// Throws for one that the unit lacks.
  float GetCharacterParameter(CharacterParameterType type) const;
  /// Ignores one that the unit lacks. A new maximum health keeps the share that is left.
  void SetCharacterParameter(CharacterParameterType type, float value);
  void TryAddCharacterParameter(CharacterParameterType type, float value);
  void TryUpgradeCharacterParameter(const UpgradedParameterInfo& info);
  virtual void ChangeUpgradeLevel(int upgradeLevel);
  int UpgradeLevel() const { return upgradeLevelNumber; }

  // ---- Fighting and moving

  virtual bool CanShoot() const { return canShoot; }
  void EnableShoot() { canShoot = true; }
  void DisableShoot() { canShoot = false; }
  virtual bool IsInFight() const { return isInFight; }
  virtual void SetIsInFight(bool inFight);
  /// Tells the unit to engage another, or to let it go. Both are repeated every frame.
  virtual void Activate(BaseUnit& characterToAttack);
  virtual void Deactivate(BaseUnit& /*characterToAttack*/) {}
  virtual void Freeze(bool shouldFreeze);
  virtual void IncreaseSpeed(float /*value*/) {}
  virtual float GetCurrentSpeed() const { return 0; }

  virtual Vec3 Position() const { return Object().Position(); }
  virtual void SetPosition(Vec3 position) { Object().SetPosition(position); }
  /// Where others aim. `offset` is in metres along the unit's own axes, whatever its scale.
  Vec3 GetCenterUnitPosition(Vec3 offset = ZERO) const;

  // ---- Parts. A pointer is null when the unit has no such part.

  template <class T>
  T* GetUnitComponent() const {
    for (const auto& component : unitComponents) {
      if (T* found = component.template As<T>()) return found;
    }
    return nullptr;
  }
  game::UnitEffectsController& UnitEffectsController();
  game::UnitDataBehaviour* UnitDataBehaviour() const { return unitDataBehaviour.Get(); }
  game::UpgradedSkinComponent* UpgradedSkinComponent() const { return upgradedSkinComponent.Get(); }
  RigidBody* Rigidbody() const { return rigidbody.Get(); }
  engine::Collider* Collider() const { return collider.Get(); }
  engine::Animator* Animator() const;
  const game::HealthSettings& HealthSettings() const { return healthSettings; }
  Ref<Sprite> MainIconSprite() const { return mainIconSprite; }
  Ref<EffectHandler> DeathEffectPrefab() const { return deathEffectPrefab; }
  const TransformData& DeathEffectTransformData() const { return deathEffectTransformData; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  /// Heals the living and counts down the respawn of the dead.
  void EachFrame() override;
  void WhenDestroyed() override;

  virtual void InitializeCharacterParameters();
  /// Within nought and the maximum.
  void AddHealth(float amount);
  /// After every write of the health, its maximum or the life.
  void HealthChanged();

  /// Only tower-defence levels honour `false`.
  bool isDamagable = true;
  Ref<Sprite> mainIconSprite;
  Ref<game::UnitDataBehaviour> unitDataBehaviour;
  Ref<RigidBody> rigidbody;
  Ref<engine::Collider> collider;
  game::HealthSettings healthSettings;
  Ref<EffectHandler> deathEffectPrefab;
  TransformData deathEffectTransformData;
  Ref<EffectHandler> healEffectPrefab;
  TransformData healEffectTransformData;
  /// Appears where a dead body starts to sink.
  Ref<SceneObject> bodyHideEffect;
  Ref<GlowComponent> glowComponent;
  bool canShowDamageNotifications = false;
  /// The colour of the numbers that this unit's hits raise on others. `Any` wins over the level's weather.
  OrderedMap<WeatherType, Color> damageNotificationColor;
  Ref<game::UpgradedSkinComponent> upgradedSkinComponent;
  std::vector<Ref<UnitComponent>> unitComponents;

  OrderedMap<CharacterParameterType, CharacterParameterInfo> characterParametersInfos;
  float destroyDelay = DESTROY_DELAY;
  /// The data behaviour's, once found.
  mutable Ref<engine::Animator> foundAnimator;
  float currentHealth = 0;
  /// Seconds since the last damage.
  float currentHealDelay = 0;
  bool isAlive = true;
  bool isInFight = false;
  bool canShoot = false;
  Quat startRotation = NO_ROTATION;
  int upgradeLevelNumber = 0;
  WeatherType levelWeatherType = WeatherType::Default;
  bool isTowerDefenceLevel = false;

 private:
  void HealOverTime();
  void CountDownRespawn();
  void ShowDamageNumber(const BaseUnit* owner, float damage, bool isCritical);
  EffectHandler& AttachEffect(const EffectHandler& prefab, const TransformData& placement);
  void ScheduleRemoval();
  void RemoveBody();

  float cachedMaxHealthPoints = 0;
  /// Added once a frame.
  float healthToHeal = 0;
  float currentRespawnTime = 0;
  float addToDestroyDelay = 0;
  bool isHealing = false;
  bool canReceiveDamage = true;
  bool isRespawnAllowed = false;
  bool isCanPlayDeathAnimation = true;
  bool isCanPlayDeathEffect = true;
  std::optional<Color> damageNotificationsColor;
  SpawnRef<EffectHandler> deathEffect;
  SpawnRef<EffectHandler> healingEffectHandler;
  Tween killTween;
  std::unique_ptr<game::UnitEffectsController> unitEffectsController;
  std::vector<Ref<Component>> healthWatchers;

  STEELHOLD_FIELDS(BaseUnit, Component, isDamagable, mainIconSprite, unitDataBehaviour, rigidbody, collider,
                   healthSettings, deathEffectPrefab, deathEffectTransformData, healEffectPrefab,
                   healEffectTransformData, bodyHideEffect, glowComponent, canShowDamageNotifications,
                   damageNotificationColor, upgradedSkinComponent, unitComponents)
};

}  // namespace game
