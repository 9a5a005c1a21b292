#pragma once

#include "level/data/LevelConfig.h"
#include "level/run/Level.h"

namespace game {

class BaseResourceCollectorController;
class BossEnemyComponent;
class DisabledByCameraObject;
class InGameBase;
class LevelFinishHelicopter;
class UpgradedTowerController;
class WaveController;

/// The build places that open together. Content writes just the list.
struct OpenedByWaveUnits {
  static DataNode ExpandData(const DataNode& data);

  std::vector<Ref<BaseResourceCollectorController>> baseResourceCollectorControllers;

  STEELHOLD_RECORD(OpenedByWaveUnits, baseResourceCollectorControllers)
};

/// A level in which the main base has to outlast every wave. It restores its towers from the stored state of
/// the run and keeps that up to date, opens build places, and stages the last boss's death, the victory and
/// the fall of the base. The first ending stands. A stored state that does not fit it is cut to fit.
class SaveBaseLevel : public Level {
 public:
  /// Real seconds.
  static constexpr float TIME_TO_DISABLE_WALL_ON_BOSS_CAMERA = 1;

  using TowerPlaces = std::vector<Ref<UpgradedTowerController>>;
  using Walls = std::vector<Ref<DisabledByCameraObject>>;

  /// When play goes on after the death of any boss.
  static inline GlobalEvent<> OnBossFinallyKilled;
  static inline GlobalEvent<> OnStartChestOpen;

  void Initialize(std::string levelPath, bool shouldLandFromHelicopter,
                  Callback<Vec3> onHelicopterLand) override;
  /// One for each star of each tower, and two on a free place that was built for an advert.
  int GetEarnedRankPoints() const;
  /// Stores the base's health and the Steel that lies in the main places.
  void SaveLevelInfoOnPause();

  InGameBase& MainBase() const { return *mainBase; }
  game::WaveController& WaveController() const { return *waveController; }
  /// The main tower places, in the order in which they open.
  const TowerPlaces& UpgradedDefenceUnits() const { return upgradedUnits; }
  const TowerPlaces& FreeUpgradeUnits() const { return freeUpgradeUnits; }
  const Walls& AllWalls() const { return allWalls; }
  float DistanceFromBaseToShowAlerts() const { return distanceFromBaseToShowAlerts; }
  float MoneyMultiplier() const { return levelRemoteInfo ? levelRemoteInfo->collectedMoneyCoefficient : 1; }
  float GoldMultiplier() const { return levelRemoteInfo ? levelRemoteInfo->collectedGoldCoefficient : 1; }
  bool IsTutorialLevel() const { return isTutorialLevel; }
  bool IsTowerDefenceLevel() const { return levelType == game::LevelType::TowerDefence; }
  bool IsLevelEnded() const { return isLevelEnded; }

  // Developer aids.
  static void UpgradeUnit(UpgradedTowerController& place);
  void CreateAllUnitsDebug();
  void OneUpgradeForAllUnitsDebug();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override { SaveHeldSteel(); }
  void WhenPaused(bool isPaused) override;
  void WhenQuitting() override { SaveLevelInfoOnPause(); }
  void SetBuildings() override;
  void LevelEnded(bool isComplete, bool isWithDelay) override;

 private:
  // SaveBaseLevel.cpp
  bool IsRunInProgress() const;
  void FindAllWalls();
  void FindRemoteInfo();
  void InitializeStartChest();
  void WaveController_OnWaveStartSpawn(bool isBossWave, int waveIndex);
  void WaveController_OnWaveCompleted(int nextWaveIndex);
  void WaveController_OnAllWavesCompleted();
  void CelebrateWin();
  void CallFinishHelicopter();
  void MainBase_OnKill();
  void Boss_OnPrepareToDie(BossEnemyComponent& boss);
  Routine ResumeAfterBoss(Ref<BossEnemyComponent> boss);
  bool IsLastBoss(const BossEnemyComponent& boss) const;
  /// Gives those that were hidden until now.
  Walls ShowAllWalls();

  // SaveBaseLevelPlaces.cpp
  void InitializeDefenceUnits();
  void InitializeMainUnit(int index);
  void InitializeFreeUnit(int index);
  void ApplyRemotePrices(UpgradedTowerController& place) const;
  void CountMainUnit(int index);
  void TryOpenUnitsByWaveNumber();
  void SaveHeldSteel();

  Ref<InGameBase> mainBase;
  /// While the squad is further than this from the base, that takes only this share of the damage.
  float distanceFromBaseForReduceDamage = 15;
  float baseTakenDamageMultiplayer = 0.5f;
  /// Real seconds of slow motion before and after the last boss dies.
  float delayForKillBossAfterSlowMo = 2;
  float delayReturnTimeScaleOnBossKilled = 1;
  float bossKilledTimeScale = 0.3f;
  float baseKilledTimeScale = 0.5f;
  Ref<game::WaveController> waveController;
  /// Unless content lists them, every tower place that is neither free nor opened by a wave.
  TowerPlaces upgradedUnits;
  TowerPlaces freeUpgradeUnits;
  /// By the number of waves that have to be beaten first.
  OrderedMap<int, OpenedByWaveUnits> openedByWaveUnits;
  float distanceFromBaseToShowAlerts = 0;
  Walls allWalls;
  /// Optional, and switched off until the win: then it comes down beside the squad and takes it away.
  Ref<LevelFinishHelicopter> levelFinishHelicopter;

  std::optional<LevelRemoteInfo> levelRemoteInfo;
  OrderedMap<Ref<BossEnemyComponent>, Walls> disabledForCameraWalls;
  bool isTutorialLevel = false;
  bool isLevelEnded = false;

  STEELHOLD_FIELDS(SaveBaseLevel, Level, mainBase, distanceFromBaseForReduceDamage,
                   baseTakenDamageMultiplayer, delayForKillBossAfterSlowMo, delayReturnTimeScaleOnBossKilled,
                   bossKilledTimeScale, baseKilledTimeScale, waveController, upgradedUnits, freeUpgradeUnits,
                   openedByWaveUnits, distanceFromBaseToShowAlerts, allWalls, levelFinishHelicopter)
};

}  // namespace game
