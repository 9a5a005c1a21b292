#pragma once

#include "level/waves/WaveInfo.h"

namespace game {

/// Plays a level's waves. It starts one only when told to, takes its units from the pool as their delays run
/// out, counts their deaths, and reports the end on the frame after the last. The level owns and initialises
/// it.
class WaveController : public Component {
 public:
  /// With whether it has a boss, and its index. `NextWaveIndex` still names this wave.
  static inline GlobalEvent<bool, int> OnWaveStartSpawn;
  /// With 0 and the `delayToShowTimer` of the wave that now comes next, or 0 after the last.
  static inline GlobalEvent<float, float> OnTimeToSpawnWaveChanged;
  static inline GlobalEvent<float> OnTimeFactorToNewWaveChanged;
  /// With the share of the wave that is dead. Units that join later can push it below 0.
  static inline GlobalEvent<float> OnWaveProgressChanged;
  /// With the index of the next wave; not raised for the last. `PreviousWaveIndex` moves on after it.
  static inline GlobalEvent<int> OnWaveCompleted;
  static inline GlobalEvent<BaseUnit&> OnBaseUnitCreated;
  Event<> OnAllWavesCompleted;

  /// Goes on from the stored wave, whose index it returns. Units that have no path head for `basePoint`.
  int Initialize(SceneObject& basePoint);
  /// Does nothing when no wave is left.
  void ForceStartWave();
  /// Counts the wave as beaten, and leaves its units on the field.
  void ForceSkipCurrentWave();
  /// For a unit that another one releases: the wave is not over until it is dead too.
  void AddUnitToWave(BaseUnit& unit);
  /// Lists a unit among those on the field without counting it, because its carrier is counted for it.
  void AddPassenger(BaseUnit& unit);

  const std::vector<WaveInfo>& WaveInfos() const { return waveInfos; }
  int WavesCount() const { return static_cast<int>(waveInfos.size()); }
  int NextWaveIndex() const { return nextWaveIndex; }
  int PreviousWaveIndex() const { return previousWaveIndex; }
  bool HasNextWave() const { return nextWaveIndex < WavesCount(); }
  /// Throws when none is left.
  const WaveInfo& NextWave() const { return waveInfos.at(nextWaveIndex); }
  /// Those that are alive. Copy the list before a loop that may kill.
  const std::vector<Ref<BaseUnit>>& SpawnedInWaveEnemies() const { return spawnedInWaveEnemies; }
  /// From the start of a wave until it has been found beaten.
  bool IsSpawning() const { return isSpawning; }
  /// While off, nothing spawns and no wave completes.
  bool IsNeedSpawn() const { return isNeedSpawn; }
  void SetIsNeedSpawn(bool isOn) { isNeedSpawn = isOn; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  void PreSpawn() const;
  void SpawnWave();
  void CompleteWave();
  void SpawnDueUnits(MiniWave& miniWave);
  /// Whether the entry has now spawned all its units.
  bool SpawnEntry(SpawnInfo& entry, const MiniWave& miniWave);
  void CreateUnit(const SpawnInfo& entry, const MiniWave& miniWave, float pathOffset);
  void Track(BaseUnit& unit);
  const BaseUnit& TemplateOf(const SpawnInfo& entry) const;

  /// The share of the most that one wave needs of a unit, which is made before the level starts.
  float preSpawnUnitsFactor = 0.6f;
  bool isWithZombie = false;
  std::vector<WaveInfo> waveInfos;

  int nextWaveIndex = 0;
  int previousWaveIndex = -1;
  bool isAnyWaveSpawned = false;
  /// Those not yet killed, spawned or not.
  int currentCharactersInWaveCount = 0;
  int allCharactersInWaveCount = 0;
  Ref<SceneObject> baseTransform;
  WaveInfo* currentWaveInfoToSpawn = nullptr;
  bool isSpawning = false;
  bool isNeedSpawn = true;
  std::vector<Ref<BaseUnit>> spawnedInWaveEnemies;

  STEELHOLD_FIELDS(WaveController, Component, preSpawnUnitsFactor, isWithZombie, waveInfos)
};

}  // namespace game
