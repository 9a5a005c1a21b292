#pragma once

#include "combat/interfaces/IMovableUnit.h"
#include "combat/interfaces/ITriggeredByCameraBounds.h"
#include "combat/units/BaseCharacter.h"
#include "foundation/math/MinMax.h"
#include "level/enemies/EnemyComponent.h"

namespace game {

class EnemyActivator;
class Resource;
class TriggerCollisionChecker;
struct UnitReplaceParameters;

/// Base of every enemy character. It walks the path that its wave hands it, patrols or stands; fires at the
/// nearest unit in its view window; scales itself by the level's difficulty; and drops pickups when it dies.
/// It is invisible until the camera's bounds report it. A wave takes it from the pool, so `Initialize` runs
/// once for each life; one that a level places initialises itself.
class Enemy : public BaseCharacter, public ITriggeredByCameraBounds, public IMovableUnit {
 public:
  /// Metres above the enemy at which its pickups appear.
  static constexpr float RESOURCE_SPAWN_OFFSET = 0.2f;

  struct ResourceSettings {
    Ref<Resource> resource;
    MinMaxInt resourceAmount;
    float dropChance = 1;

    STEELHOLD_RECORD(ResourceSettings, resource, resourceAmount, dropChance)
  };

  /// A path, and how far the enemy has come along it.
  struct MoveByPointsInfo {
    std::vector<Ref<SceneObject>> points;
    /// Metres from a point at which it counts as reached.
    float threshHold = 0.8f;
    /// Metres to the side of the points; see `NO_CUSTOM_OFFSET`.
    float customXOffset = 0;
    bool isLooped = false;

    int currentPointIndex = 0;
    /// False once the end is reached.
    bool isNeedCheckPoints = true;
    /// The point at `currentPointIndex`, kept here beside the index so that a step need not look into the
    /// list, which lies elsewhere.
    const Ref<SceneObject>& CurrentPoint() {
      if (keptPointIndex != currentPointIndex) {
        keptPoint = points[currentPointIndex];
        keptPointIndex = currentPointIndex;
      }
      return keptPoint;
    }
    Ref<SceneObject> keptPoint;
    int keptPointIndex = -1;
    Vec3 localRightDirection = RIGHT;
    Vec3 forwardDirection = ZERO;

    STEELHOLD_RECORD(MoveByPointsInfo, points, threshHold, customXOffset, isLooped)
  };

  // ---- Life
  void Initialize() override;
  void Kill() override;
  /// One in ambush, or one that waits to be seen, only notes that it is due.
  void Respawn(bool isInstance) override;
  /// While off it is hidden, blind and still.
  virtual void SetEnemyEnabled(bool isOn);

  // ---- Fighting
  void Activate(BaseUnit& characterToAttack) override;
  void Deactivate(BaseUnit& characterToAttack) override;
  std::span<const Ref<BaseUnit>> VisibleEnemies() const override;
  BaseUnit* TargetUnit() const override { return closestUnit.Get(); }
  /// The nearest unit in the view window, chosen at most once a frame; null when there is none.
  BaseUnit* ClosestUnit();
  /// The origin when there is no target.
  Vec3 ClosestUnitPosition();
  bool IsShooting() const { return shouldShoot && canShoot && !isFrozen; }
  static bool IsMainBase(const BaseUnit& unit);

  // ---- Moving
  /// An empty path changes nothing.
  void SetMovementByPoints(const std::vector<Ref<SceneObject>>& points, float customXOffset);
  float SpeedCoefficient() const override { return currentSpeedCoefficient; }
  void SetSpeedCoefficient(float step) { currentSpeedCoefficient = step; }
  float DefaultSpeedCoefficient() const { return speedCoefficient; }
  float GetCurrentSpeed() const override { return SpeedCoefficient(); }
  void IncreaseSpeed(float value) override { currentSpeedCoefficient += value; }
  float Speed() const override { return SpeedCoefficient() / Time::StepLength(); }
  bool IsMoving() const override;
  Vec3 MoveDirection() const override { return moveByPointsInfo ? moveByPointsInfo->forwardDirection : ZERO; }
  void Freeze(bool shouldFreeze) override;
  void SetRotation(Vec3 direction, bool isInstance) override;
  float FollowPointHeightOffset() const { return followPointHeightOffset; }
  void SetFollowPointHeightOffset(float height) { followPointHeightOffset = height; }

  // ---- Being seen
  void Enter() override;
  void Exit() override;
  bool IsEntered() const override { return isEntered; }

  /// Null when it has none.
  template <class T>
  T* GetEnemyComponent() const {
    for (const auto& component : enemyComponents) {
      if (T* found = component.template As<T>()) return found;
    }
    return nullptr;
  }
  bool IsBoss() const { return GetEnemyComponent<BossEnemyComponent>() != nullptr; }
  bool IsAmbush() const { return isAmbush; }
  const std::vector<ResourceSettings>& DroppedResources() const { return resources; }
  /// What a level has set on this enemy, for one that takes its place.
  game::UnitReplaceParameters UnitReplaceParameters() const;
  void SetUnitReplaceParameters(const game::UnitReplaceParameters& parameters);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;
  void EachPhysicsStep() override;

  bool FiresAlongMuzzle() const override { return true; }
  void ModelStartHiding() override;
  void OnDeadBodyHide() override;
  void Parachute_OnCameraBounds(bool isEnter) override;
  void OnParachuteLand() override;

  /// Whether it is waiting to go back to its post.
  virtual bool IsTimerStarted() const { return isTimerStarted; }
  /// One physics step towards the target.
  virtual void Move(Vec3 target);
  /// In a fight, closes in on the target until it is within `minDistanceToStop`.
  virtual void CheckMovement();
  virtual void CheckPatrol();
  /// One physics step along the path.
  virtual void CheckFinishPoint();
  /// Turns the upper body to the target and fires when the timer has run out.
  virtual void Engage(BaseUnit& target);
  void SetFight(bool isOn);
  bool IsHeldUpByBase() const;

  /// Metres for each physics step.
  float speedCoefficient = 0;
  float minDistanceToStop = 5;
  float delayBeforeReturn = 2;
  /// Metres from its post or a patrol point at which it has arrived.
  float spawnOffset = 0.2f;
  float followPointHeightOffset = 0;
  Ref<EffectHandler> notificationEffect;
  float patrolDelay = 0;
  Ref<EnemyActivator> enemyActivator;
  bool respawnOnlyIfVisible = false;
  /// It lies hidden until the squad's leader enters the checker.
  bool isAmbush = false;
  Ref<TriggerCollisionChecker> ambushChecker;
  /// It tilts its upper body towards a raised target.
  bool isNeedRotateByXAxis = false;
  float minDistanceForRotateByXAxis = 0;
  /// The view window, in degrees either side of straight ahead.
  MinMaxValue minMaxAngleForBodyRotation{-70, 70};
  bool isNeedStopOnFight = false;
  bool isNeedStopWhenAttackBase = true;
  std::vector<Ref<EnemyComponent>> enemyComponents;
  /// Their local positions are offsets from where it spawned.
  std::vector<Ref<SceneObject>> patrolPoints;
  bool isCustomMovementInfoUsed = false;
  MoveByPointsInfo customMoveByPointsInfo;
  /// Real seconds.
  float delayToDropResources = 0;
  std::vector<ResourceSettings> resources;
  float dropUpForce = 0;
  float dropSideForce = 0;
  bool shouldResourcesIgnoreRagdoll = false;

  bool isTimerStarted = false;
  bool isReturning = false;
  bool canPatrol = false;
  bool canMove = true;
  bool shouldShoot = true;
  /// A respawn is due.
  bool canRespawn = false;
  bool isEnemyEnabled = false;
  bool isNeedMove = true;
  Vec3 spawnPosition = ZERO;
  Vec3 targetPosition = ZERO;
  std::vector<Ref<BaseUnit>> charactersToAttack;
  std::optional<MoveByPointsInfo> moveByPointsInfo;

 private:
  void ApplyDifficulty();
  void LieInAmbush();
  void SpringAmbush(engine::Collider& other);
  void DropIntoPlace(bool isInstance);
  bool IsInViewWindow(const BaseUnit& unit) const;
  void LookForFight();
  void EndFight();
  void RunReturnTimer();
  void ReturnToPost();
  void AdvanceAlongPath();
  void DropResources();

  float currentSpeedCoefficient = 0;
  int patrolPositionIndex = 0;
  float patrolPauseTime = 0;
  Ref<BaseUnit> closestUnit;
  bool isEntered = false;
  bool isFrozen = false;

  STEELHOLD_FIELDS(Enemy, BaseCharacter, speedCoefficient, minDistanceToStop, delayBeforeReturn, spawnOffset,
                   followPointHeightOffset, notificationEffect, patrolDelay, enemyActivator,
                   respawnOnlyIfVisible, isAmbush, ambushChecker, isNeedRotateByXAxis,
                   minDistanceForRotateByXAxis, minMaxAngleForBodyRotation, isNeedStopOnFight,
                   isNeedStopWhenAttackBase, enemyComponents, patrolPoints, isCustomMovementInfoUsed,
                   customMoveByPointsInfo, delayToDropResources, resources, dropUpForce, dropSideForce,
                   shouldResourcesIgnoreRagdoll)
};

}  // namespace game
