#pragma once

#include "foundation/math/MinMax.h"

namespace game {

class BaseUnit;

/// Spawns a random handful of units, outside any wave, in one of several areas. As it starts it draws the
/// first area and the wait before it; counting that down and calling `SpawnByInfo` is up to whoever drives
/// it.
class SpawnUnitInRandomPlaceController : public Component {
 public:
  struct EnemyByWeight {
    Ref<BaseUnit> unit;
    float weight = 1;

    STEELHOLD_RECORD(EnemyByWeight, unit, weight)
  };

  struct SpawnPlaceInfo {
    /// Half the size of the area around `spawnPlace`.
    Vec3 spawnBorders = ZERO;
    Ref<SceneObject> spawnPlace;
    /// Without any, enemies head for the base.
    std::vector<Ref<SceneObject>> pointsForEnemies;
    float weight = 1;

    STEELHOLD_RECORD(SpawnPlaceInfo, spawnBorders, spawnPlace, pointsForEnemies, weight)
  };

  struct SpawnUpdater {
    float neededDuration = 0;
    const SpawnPlaceInfo* spawnPlaceInfo = nullptr;
  };

  void Initialize(SceneObject& base) { baseTransform = base; }
  void SpawnByInfo(const SpawnPlaceInfo& placeInfo);

  const SpawnUpdater& FirstSpawn() const { return spawnUpdater; }
  bool IsNeedSpawn() const { return isNeedSpawn; }
  void SetIsNeedSpawn(bool isOn) { isNeedSpawn = isOn; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  bool isNeedSpecialDelayBeforeFirstEnemy = false;
  float delayBeforeFirstEnemy = 0;
  MinMaxValue minMaxDelayBetweenSpawn;
  MinMaxInt minMaxEnemyCount;
  std::vector<EnemyByWeight> enemyByWeights;
  std::vector<SpawnPlaceInfo> spawnInfos;

  Ref<SceneObject> baseTransform;
  SpawnUpdater spawnUpdater;
  bool isNeedSpawn = true;

  STEELHOLD_FIELDS(SpawnUnitInRandomPlaceController, Component, isNeedSpecialDelayBeforeFirstEnemy,
                   delayBeforeFirstEnemy, minMaxDelayBetweenSpawn, minMaxEnemyCount, enemyByWeights,
                   spawnInfos)
};

}  // namespace game
