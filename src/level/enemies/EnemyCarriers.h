#pragma once

// The two units that bring other enemies onto the field.

#include "foundation/animation/AnimationInfo.h"
#include "level/enemies/Enemy.h"

namespace game {

class BaseAnimation;

/// Has no weapon. As it rolls along it lets an enemy out of one door or the other, and when it dies, which it
/// does at the main base, its whole load jumps out. All of them join the running wave.
class EnemyTrojanHorse : public Enemy {
 public:
  struct EnemyOnDeath {
    Ref<Enemy> enemyPrefab;
    /// Where it lands, in the horse's own space.
    Vec3 offset = ZERO;

    STEELHOLD_RECORD(EnemyOnDeath, enemyPrefab, offset)
  };

  void Initialize() override;
  void Kill() override;
  void Activate(BaseUnit& characterToAttack) override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;
  void OnParachuteLand() override;

 private:
  void RestartSpawnTimer();
  void ReleaseThroughDoor();
  void Release(const Enemy& prefab, Vec3 landingPoint);
  void Hop(Enemy& enemy, Vec3 landingPoint) const;

  std::vector<Ref<Enemy>> randomEnemiesToSpawn;
  std::vector<EnemyOnDeath> enemiesOnDeath;
  MinMaxValue spawnInterval;
  Ref<SceneObject> spawnPlace;
  Ref<SceneObject> leftDoorTargetSpawnPoint;
  Ref<SceneObject> rightDoorTargetSpawnPoint;
  AnimationInfo scaleUnitsAnimationInfo;
  /// The show opens the door, and the hide shuts it.
  Ref<BaseAnimation> leftDoorAnimation;
  Ref<BaseAnimation> rightDoorAnimation;
  AnimationInfo moveUnitAnimation;
  float yControlPointOffset = 0;

  bool canSpawn = false;
  float spawnTimer = 0;
  float currentSpawnInterval = 0;

  STEELHOLD_FIELDS(EnemyTrojanHorse, Enemy, randomEnemiesToSpawn, enemiesOnDeath, spawnInterval, spawnPlace,
                   leftDoorTargetSpawnPoint, rightDoorTargetSpawnPoint, scaleUnitsAnimationInfo,
                   leftDoorAnimation, rightDoorAnimation, moveUnitAnimation, yControlPointOffset)
};

/// Flies over a lane and drops groups of enemies on it, who walk the rest of the way. Nothing can hit it. The
/// wave counts it in place of its passengers, so it dies when the last of them has.
class LandingPlaneUnit : public BaseUnit {
 public:
  struct LandingGenerationInfo {
    /// The share of the path's points, 0 to 1, at which the group lands; never the last of them.
    MinMaxValue minMaxPathFactor;
    std::vector<Ref<Enemy>> landingUnits;
    int unitsCount = 0;

    STEELHOLD_RECORD(LandingGenerationInfo, minMaxPathFactor, landingUnits, unitsCount)
  };

  /// Starts the flight. The path must not be empty.
  void Setup(std::vector<Ref<SceneObject>> points);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenDisabled() override { flight.Kill(); }

 private:
  void ChooseLandingPoints();
  void Fly();
  void ReachWaypoint(int waypoint);
  void DropGroup(int group);
  void DieIfSpent();

  /// Over the route to the last group. The leg beyond is flown within the same time.
  float planeSpeed = 0;
  float startMoveLocalZOffset = 0;
  /// From the last group's waypoint.
  Vec3 offsetForEndPoint{-4, 5, 5};
  float yOffsetForPlane = 0;
  Curve planeFlyingCurve = Ease::Linear;
  AnimationInfo scaleUnitsAnimationInfo;
  Ref<SceneObject> planeTransform;
  /// In the order of the flight.
  std::vector<LandingGenerationInfo> landingGenerationInfo;
  MinMaxVector3 minMaxOffsetForSpawn;

  std::vector<Ref<SceneObject>> pathPoints;
  std::vector<int> landingPointsIndexes;
  /// Those that are alive.
  int spawnedUnitsCount = 0;
  bool isAllSpawned = false;
  Tween flight;

  STEELHOLD_FIELDS(LandingPlaneUnit, BaseUnit, planeSpeed, startMoveLocalZOffset, offsetForEndPoint,
                   yOffsetForPlane, planeFlyingCurve, scaleUnitsAnimationInfo, planeTransform,
                   landingGenerationInfo, minMaxOffsetForSpawn)
};

}  // namespace game
