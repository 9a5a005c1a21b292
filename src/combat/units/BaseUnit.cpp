/*
 * Carries a unit through its life: parts are linked on load, Initialize fills health, and hits or
 * KillInstant lead to Kill, after which the unit is either removed after a delay or counted down
 * to Respawn. While alive it may heal a little each frame once it has gone unhurt for long enough.
 * Maximum health lives in the Health parameter and is cached, so changes to it must go through
 * SetCharacterParameter. Components registered as health watchers are woken when health or the
 * alive state changes.
 */
#include "combat/units/BaseUnit.h"

#include "combat/components/GlowComponent.h"
#include "combat/components/UnitEffectsController.h"
#include "combat/components/UpgradedSkinComponent.h"
#include "combat/squad/PlayerController.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Sprite.h"
#include "level/notifications/UiNotifications.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {
namespace {

/// The parts that belong to `unit`, and not to another unit that it carries.
template <class T>
std::vector<Ref<T>> OwnParts(const BaseUnit& unit) {
  // A carried unit's parts turn up in this search too; the nearest unit above each part tells
  // whose it is.
  std::vector<Ref<T>> parts = unit.GetComponentsInChildren<T>(Search::All);
  std::erase_if(
      parts, [&](const Ref<T>& part) { return part->template GetComponentInParents<BaseUnit>() != &unit; });
  return parts;
}

// A link that is already set wins. Otherwise the first own part is taken, and the link stays null
// if there is none.
template <class T>
void LinkOwnPart(Ref<T>& link, const BaseUnit& unit) {
  if (link) return;
  if (const auto parts = OwnParts<T>(unit); !parts.empty()) link = parts.front();
}

}  // namespace

STEELHOLD_REGISTER(BaseUnit)

BaseUnit::BaseUnit() = default;
// Defined here, where UnitEffectsController is a complete type, as deleting the owned controller
// requires.
BaseUnit::~BaseUnit() = default;

void BaseUnit::WhenLoaded() {
  if (!rigidbody) rigidbody = GetComponent<RigidBody>();
  if (!collider) collider = GetComponent<engine::Collider>();
  LinkOwnPart(unitDataBehaviour, *this);
  LinkOwnPart(glowComponent, *this);
  LinkOwnPart(upgradedSkinComponent, *this);
  if (unitComponents.empty()) unitComponents = OwnParts<UnitComponent>(*this);
}

void BaseUnit::Validate(Validator& validator) const {
  // SetCharacterParameter divides by healingTime when the unit can heal.
  validator.Require(!healthSettings.canHeal || healthSettings.healingTime > 0,
                    "a unit that heals needs a healingTime above 0");
}

void BaseUnit::WhenCreated() {
  for (const auto& component : unitComponents) component->Initialize(*this);
}

void BaseUnit::WhenStarted() {
  if (const SaveBaseLevel* level = LevelManager::RunningLevel()) {
    isTowerDefenceLevel = level->IsTowerDefenceLevel();
    levelWeatherType = level->WeatherType();
  }
  // A colour for any weather beats the one for the level's weather. With neither,
  // damageNotificationsColor stays unset.
  const Color* color = damageNotificationColor.Find(WeatherType::Any);
  if (!color) color = damageNotificationColor.Find(levelWeatherType);
  if (color) damageNotificationsColor = *color;
}

void BaseUnit::EachFrame() {
  if (isAlive) {
    if (healthSettings.canHeal) HealOverTime();
  } else if (healthSettings.canRespawn && isRespawnAllowed) {
    CountDownRespawn();
  }
}

// Also ends the fight and hands a running healing effect back to the pool.
void BaseUnit::WhenDestroyed() { SetIsAlive(false); }

// ---- Life

void BaseUnit::Initialize() {
  InitializeCharacterParameters();
  // Keeps the larger value, so an upgraded maximum of 150 survives a base setting of 100.
  SetMaxHealthPoints(std::max(MaxHealthPoints(), healthSettings.healthPoints));
  RecoverHealth();
  isAlive = true;
  HealthChanged();
  canShoot = true;
  currentHealDelay = 0;
  isRespawnAllowed = true;
  startRotation = Object().Rotation();
  destroyDelay = DESTROY_DELAY;
  // A unit that is set up again must not be removed by the timer of its earlier death.
  killTween.Kill();
  if (unitDataBehaviour) unitDataBehaviour->Connect(*this);
}

// Dying also ends the fight and the healing; coming alive restarts neither.
void BaseUnit::SetIsAlive(bool alive) {
  isAlive = alive;
  HealthChanged();
  if (alive) return;
  SetIsInFight(false);
  SetIsHealing(false);
}

void BaseUnit::KillInstant() {
  if (!isAlive) return;
  SetCurrentHealth(0);
  Kill();
}

void BaseUnit::Kill() {
  canShoot = false;
  // Comes before OnKill, so listeners see a dead unit and a KillInstant from one of them does
  // nothing.
  SetIsAlive(false);
  if (auto* animator = Animator()) animator->SetEnabled(false);
  TrySpawnDeathEffect();
  OnKill.Raise();
  // Listeners hear one death only and must subscribe again after a respawn.
  OnKill.Clear();
  OnCausedDamage.Clear();
  if (unitEffectsController) unitEffectsController->StopEffectsOnKill();
  if (!healthSettings.canRespawn && healthSettings.isNeedDestroy) ScheduleRemoval();
}

void BaseUnit::TrySpawnDeathEffect() {
  if (!deathEffectPrefab || !isCanPlayDeathEffect) return;
  deathEffect = AttachEffect(*deathEffectPrefab, deathEffectTransformData);
  deathEffect->PlayEffect(true, true);
}

EffectHandler& BaseUnit::AttachEffect(const EffectHandler& prefab, const TransformData& placement) {
  SceneObject& holder = unitDataBehaviour ? unitDataBehaviour->Object() : Object();
  EffectHandler& effect = Pool::Take(prefab, {holder.Position(), NO_ROTATION, &holder});
  // Applied last, to place the effect relative to the holder it was just attached to.
  placement.ApplyData(effect.Object());
  return effect;
}

void BaseUnit::ScheduleRemoval() {
  killTween.Kill();
  // Runs on real time, so the body goes even while the game is paused.
  killTween = After(destroyDelay + addToDestroyDelay, this, &BaseUnit::RemoveBody).OnRealTime();
}

void BaseUnit::RemoveBody() {
  if (healthSettings.shouldDisableObject) {
    Object().SetActive(false);
  } else if (!healthSettings.shouldAddToPool || !Pool::Return(*this)) {
    Object().Destroy();
  }
}

void BaseUnit::CountDownRespawn() {
  if (currentRespawnTime < healthSettings.respawnTime) {
    currentRespawnTime += Time::Delta();
  } else {
    currentRespawnTime = 0;
    Respawn(false);
  }
}

void BaseUnit::Respawn(bool /*isInstance*/) {
  // Stops a pending removal, which would otherwise take the revived unit away.
  killTween.Kill();
  currentRespawnTime = 0;
  // The link is emptied first, so the old death effect cannot be stopped a second time.
  if (EffectHandler* effect = std::exchange(deathEffect, {}).Get()) effect->StopEffect();
  if (auto* animator = Animator()) animator->SetEnabled(true);
  if (collider) collider->SetEnabled(true);
  currentHealth = MaxHealthPoints();
  isAlive = true;
  HealthChanged();
  // Back to the rotation that Initialize recorded, whichever way the unit faced when it died.
  Object().SetRotation(startRotation);
  if (unitEffectsController) unitEffectsController->ClearEffectsOnRespawn();
  for (const auto& component : unitComponents) component->Respawn();
  OnRespawn.Raise();
}

// ---- Health

void BaseUnit::BulletCollided(BaseUnit* owner, float damage, bool isCritical) {
  if (!IsDamageable()) return;
  // Credit is given before Hit, since a deadly hit would clear isAlive.
  if (owner && isAlive) owner->CausedDamage(*this, damage);
  Hit(owner, damage, isCritical);
}

void BaseUnit::Explode(float explosionForce, Vec3 explosivePosition, float explosiveRadius) {
  if (rigidbody) rigidbody->AddExplosionForce(explosionForce, explosivePosition, explosiveRadius);
}

void BaseUnit::Hit(BaseUnit* owner, float damage, bool isCritical) {
  if (!isAlive) return;
  const PlayerController* squad = PlayerController::Current();
  if (canReceiveDamage && (!squad || squad->CanReceiveDamage())) {
    // Each hit that counts restarts the wait before healing.
    currentHealDelay = 0;
    SetCurrentHealth(currentHealth - damage);
    // Listeners get the health that is left, not the damage.
    OnTakeDamage.Raise(currentHealth);
    if (glowComponent) glowComponent->ActivateGlow();
  }
  if (canShowDamageNotifications) ShowDamageNumber(owner, damage, isCritical);
  // A listener may have killed it already.
  if (isAlive && currentHealth < 0) Kill();
}

void BaseUnit::ShowDamageNumber(const BaseUnit* owner, float damage, bool isCritical) {
  if (!UiNotifications::IsInstanceExist()) return;
  // Rounded up, so 0.2 damage shows as 1. The colour is the attacker's; without an owner none is
  // passed.
  UiNotifications::Instance().ShowDamageNotificationForUnit(
      *this, CeilToInt(damage), isCritical, owner ? owner->damageNotificationsColor : std::nullopt);
}

void BaseUnit::Heal(int amount) {
  if (isAlive && currentHealth < cachedMaxHealthPoints) AddHealth(static_cast<float>(amount));
}

void BaseUnit::AddHealth(float amount) {
  // Stays within 0 and the maximum: 95 plus 10 of 100 gives 100.
  SetCurrentHealth(Clamp(currentHealth + amount, 0, cachedMaxHealthPoints));
}

void BaseUnit::RecoverHealth() {
  SetCurrentHealth(MaxHealthPoints());
  SetIsHealing(false);
}

void BaseUnit::HealOverTime() {
  if (currentHealDelay > healthSettings.healDelay) {
    // The step is per frame, so a paused game must not take it.
    if (Time::Delta() > 0) AddHealth(healthToHeal);
    // At full health this turns false, which puts the effect away.
    SetIsHealing(currentHealth < cachedMaxHealthPoints);
  } else {
    SetIsHealing(false);
    currentHealDelay += Time::Delta();
  }
}

void BaseUnit::SetIsHealing(bool healing) {
  // HealOverTime calls this every frame; only a change may swap the effect, or it would restart
  // each time.
  if (healing == isHealing) return;
  isHealing = healing;
  if (EffectHandler* effect = std::exchange(healingEffectHandler, {}).Get()) Pool::Return(*effect);
  if (healing && healEffectPrefab) {
    healingEffectHandler = AttachEffect(*healEffectPrefab, healEffectTransformData);
    healingEffectHandler->PlayEffectWithoutDestroy();
  }
}

// Registers a watcher once, however often it asks, and returns true either way.
bool BaseUnit::WakeOnHealthChange(Component& watcher) {
  if (std::ranges::find(healthWatchers, Ref(watcher)) == healthWatchers.end())
    healthWatchers.emplace_back(watcher);
  return true;
}

void BaseUnit::HealthChanged() {
  for (const Ref<Component>& watcher : healthWatchers) {
    // A watcher may have been destroyed since it registered; its entry stays in the list and is
    // skipped.
    if (watcher) watcher->WakeFrames();
  }
}

float BaseUnit::CurrentHealthFactor() const {
  // A unit without a maximum yet counts as empty, which avoids a division by zero.
  return cachedMaxHealthPoints > 0 ? currentHealth / cachedMaxHealthPoints : 0;
}

// ---- Parameters and upgrades

void BaseUnit::InitializeCharacterParameters() {
  TryAddCharacterParameter(CharacterParameterType::Health, 0);
}

float BaseUnit::GetCharacterParameter(CharacterParameterType type) const {
  return characterParametersInfos.At(type).value;
}

void BaseUnit::SetCharacterParameter(CharacterParameterType type, float value) {
  CharacterParameterInfo* parameter = characterParametersInfos.Find(type);
  if (!parameter) return;
  parameter->value = value;
  if (type != CharacterParameterType::Health) return;
  // Must run before the cached maximum changes, as the factor uses the old one: 50 of 100 becomes
  // 100 of 200.
  currentHealth = CurrentHealthFactor() * value;
  cachedMaxHealthPoints = value;
  HealthChanged();
  // The amount for one healing step: with a maximum of 100, a healingTime of 5 and a nominal step
  // of 0.02 it would be 0.4.
  healthToHeal = healthSettings.canHeal ? value / healthSettings.healingTime * Time::NOMINAL_STEP : 0;
}

void BaseUnit::TryAddCharacterParameter(CharacterParameterType type, float value) {
  if (characterParametersInfos.Contains(type)) return;
  // Creates the entry, which the setter needs in order to find it. A type already present keeps
  // its value, so repeated initialization does not undo upgrades.
  characterParametersInfos[type].type = type;
  SetCharacterParameter(type, value);
}

void BaseUnit::TryUpgradeCharacterParameter(const UpgradedParameterInfo& info) {
  SetCharacterParameter(info.characterParameterType, info.GetResultValue());
}

void BaseUnit::ChangeUpgradeLevel(int upgradeLevel) {
  if (upgradedSkinComponent) upgradedSkinComponent->UpgradeApplied(upgradeLevel, true);
  upgradeLevelNumber = upgradeLevel;
}

// ---- Fighting and parts

void BaseUnit::SetIsInFight(bool inFight) {
  isInFight = inFight;
  if (auto* animator = Animator()) animator->SetBool(IS_IN_FIGHT, inFight);
  // Raised on every call, even when the state is the same as before.
  OnIsInFight.Raise(inFight);
}

void BaseUnit::Activate(BaseUnit& /*characterToAttack*/) {
  SetIsHealing(false);
  // Entering action restarts the wait before healing, just as a hit does.
  currentHealDelay = 0;
}

void BaseUnit::Freeze(bool shouldFreeze) {
  // Stops the animation only; thawing sets the speed to 1, whatever it was before.
  if (auto* animator = Animator()) animator->SetSpeed(shouldFreeze ? 0 : 1);
}

Vec3 BaseUnit::GetCenterUnitPosition(Vec3 offset) const {
  const float height = unitDataBehaviour ? unitDataBehaviour->YOffsetForCenterObject() : 1;
  // The offset is in the unit's own axes: after a half turn about the vertical, 0.5 along x lands
  // at -0.5. The height is 1 without a data behaviour.
  return Object().Position() + Object().Rotation() * (offset + UP * height);
}

UnitEffectsController& BaseUnit::UnitEffectsController() {
  // Made on first use; Kill and Respawn test the pointer instead, so they never create one.
  if (!unitEffectsController) unitEffectsController = std::make_unique<game::UnitEffectsController>(*this);
  return *unitEffectsController;
}

Animator* BaseUnit::Animator() const {
  // Asked at each step; the data behaviour's animator is set when it loads and never changes, so it is
  // looked up through it only until it is found.
  if (!foundAnimator) {
    const game::UnitDataBehaviour* data = unitDataBehaviour.Get();
    if (!data || !data->Animator()) return nullptr;
    foundAnimator = *data->Animator();
  }
  // Once the data behaviour is gone the cached animator is no longer handed out, so callers must
  // expect null.
  return unitDataBehaviour ? foundAnimator.Get() : nullptr;
}

}  // namespace game
