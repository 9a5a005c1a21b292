#pragma once

// The traps that a one-time defence place sells. The layer of a trap's zone says whose units it catches.

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/interfaces/IHealthable.h"

namespace engine {
class Label;
}

namespace game {

class BaseAnimation;
class BaseUiHealthBar;
class BaseUnit;
class Bullet;
class Enemy;
class Mine;
class TriggerCollisionChecker;

/// A trap that works from `StartWork` until it is used up. Its place then calls `StopWork`, and may start it
/// again, as good as new.
class BaseObstacle : public Component {
 public:
  Event<BaseObstacle&> OnKilled;

  virtual void StartWork() = 0;
  /// Also undoes what it has done to those who are still in it.
  virtual void StopWork() = 0;

 protected:
  virtual void Killed() { OnKilled.Raise(*this); }
  /// Goes back to the pool, if it came from there, and is killed.
  void Vanish();

  STEELHOLD_FIELDS(BaseObstacle, Component)
};

/// A trap that acts on those who stand in it, and has a health that they wear down.
class WearingObstacle : public BaseObstacle, public IHealthable {
 public:
  float CurrentHealthFactor() const final { return currentHealthPoint / MaxHealthPoints(); }
  bool IsAlive() const final { return currentHealthPoint > 0; }

 protected:
  /// Lists the collider's unit. Null if it has none that lives, or if that is listed already.
  BaseUnit* Admit(const Collider& collider);
  /// Does nothing for one that is not listed.
  void Release(Ref<BaseUnit> unit);
  /// A unit that dies or is taken off the field leaves a zone without an exit.
  void ReleaseFallen();
  void ReleaseAll();
  /// It has just been taken off the list, and is null if it no longer exists.
  virtual void LetGo(BaseUnit* unit) = 0;

  float currentHealthPoint = 0;
  std::vector<Ref<BaseUnit>> enteredUnits;

  STEELHOLD_FIELDS(WearingObstacle, BaseObstacle)
};

/// Slows the walk and the fire of the enemies in it. Each unit in it wears it out.
class SwampObstacle : public WearingObstacle {
 public:
  void StartWork() override;
  void StopWork() override;
  float MaxHealthPoints() const override { return health; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenEnabled() override { currentHealthPoint = health; }
  void EachFrame() override;

 private:
  /// What was added to an enemy. Taking that away again leaves other effects on it intact.
  struct CharacterDecreasedValues {
    float fireRate = 0;
    float speedCoefficient = 0;
  };

  void EnterZone_OnEnter(Collider& other);
  void LetGo(BaseUnit* unit) override;

  Ref<BaseUiHealthBar> unitHealthBar;
  float health = 0;
  /// For each unit in it.
  float damageBySecond = 0;
  float fireRateCoefficient = 1;
  float speedValueCoefficient = 1;
  Ref<TriggerCollisionChecker> enterZone;

  OrderedMap<Ref<Enemy>, CharacterDecreasedValues> previousValuesByCharacter;

  STEELHOLD_FIELDS(SwampObstacle, WearingObstacle, unitHealthBar, health, damageBySecond, fireRateCoefficient,
                   speedValueCoefficient, enterZone)
};

/// Hurts all who are in it, in volleys on its own clock. Each unit that it hits wears it out.
class WireObstacle : public WearingObstacle {
 public:
  void StartWork() override;
  void StopWork() override;
  float MaxHealthPoints() const override { return maxHealthPointsCount; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  void EnterCollider_OnEnter(Collider& other);
  void LetGo(BaseUnit* unit) override;

  Ref<BaseUiHealthBar> wireHealthBar;
  Ref<TriggerCollisionChecker> enterCollider;
  /// Shown while anyone is in it.
  Ref<BaseAnimation> stingersAnimation;
  float damage = 0;
  float damageDelay = 1;
  float maxHealthPointsCount = 0;
  float selfDamage = 0;

  float currentDelay = 0;

  STEELHOLD_FIELDS(WireObstacle, WearingObstacle, wireHealthBar, enterCollider, stingersAnimation, damage,
                   damageDelay, maxHealthPointsCount, selfDamage)
};

/// Calls down a bomb on whoever steps on it, one at a time and only so often. It stays when it is used up.
class BombTriggerObstacle : public BaseObstacle {
 public:
  void StartWork() override;
  void StopWork() override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void EnterZone_OnEnter(Collider& other);
  void Bomb_OnDestroy(Bullet& bomb);
  void UpdateCountText();

  Ref<TriggerCollisionChecker> enterZone;
  Ref<Bullet> bombBulletPrefab;
  Ref<Label> countText;
  int maxVolleysCount = 3;
  /// Where a bomb starts its fall.
  Ref<SceneObject> bombBulletTransform;
  float damage = 0;
  /// Marks the spot while the bomb falls.
  EffectGenerateInfo timeEffect;

  int volleysCount = 0;

  STEELHOLD_FIELDS(BombTriggerObstacle, BaseObstacle, enterZone, bombBulletPrefab, countText, maxVolleysCount,
                   bombBulletTransform, damage, timeEffect)
};

/// A trip wire that sets off its mines, each after its own delay.
class GrenadeStretchingObstacle : public BaseObstacle {
 public:
  void StartWork() override;
  void StopWork() override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void TriggerCollisionChecker_OnEnter(Collider& other);
  void Mine_OnExploded(Mine& mine);

  Ref<TriggerCollisionChecker> triggerCollisionChecker;
  std::vector<Ref<Mine>> explodedMines;
  std::vector<Ref<SceneObject>> disabledObjectsAfterExplode;

  int neededExplodeMinesCount = 0;

  STEELHOLD_FIELDS(GrenadeStretchingObstacle, BaseObstacle, triggerCollisionChecker, explodedMines,
                   disabledObjectsAfterExplode)
};

}  // namespace game
