#pragma once

#include "foundation/Prelude.h"

// The waves of a level, as its template describes them. Each record also keeps how far it has been spawned,
// so a wave can be played only once in each copy of the level.
namespace game {

class BaseUnit;

/// A sideways offset of this or more fixes none: the enemy walks in the lane of its speed.
inline constexpr float NO_CUSTOM_OFFSET = 10;

/// One step of a preset. Content may write `[delay, offset]`.
struct SpawnPresetInfo {
  static DataNode ExpandData(const DataNode& data);

  /// Seconds until the next step's unit.
  float delay = 0;
  float customMoveXOffset = NO_CUSTOM_OFFSET;

  STEELHOLD_RECORD(SpawnPresetInfo, delay, customMoveXOffset)
};

/// A formation that any unit can be sent in: one of it for each step.
class SpawnPreset : public Asset {
 public:
  std::vector<SpawnPresetInfo> spawnPresetInfos;

 protected:
  void Validate(Validator& validator) const override;

  STEELHOLD_FIELDS(SpawnPreset, Asset, spawnPresetInfos)
};

/// One unit, or one formation of it.
struct SpawnInfo {
  int CharacterCount() const;
  /// The wait in force: the entry's own, and then each preset step's.
  float CurrenDelay() const { return currentDelay.value_or(delay); }

  Ref<BaseUnit> unit;
  Ref<SceneObject> spawnPosition;
  Ref<SpawnPreset> spawnPreset;
  /// Metres to the side of the spawn point and of the path.
  float customMoveXOffset = NO_CUSTOM_OFFSET;
  /// Seconds after the entry before it.
  float delay = 0;

  std::optional<float> currentDelay;
  int presetIndex = 0;

  STEELHOLD_RECORD(SpawnInfo, unit, spawnPosition, spawnPreset, customMoveXOffset, delay)
};

/// Units that come one after another along one path. docs/content/levels.md gives its compact form.
struct MiniWave {
  static inline GlobalEvent<const MiniWave&> OnAllSpawned;

  /// Where the alerts point.
  Vec3 GetWorldPositionForAnnouncer() const;
  void InvokeOnAllSpawned() const { OnAllSpawned.Raise(*this); }
  bool IsAllSpawned() const { return lostSpawnedIndex + 1 >= std::ssize(spawnSequence); }
  /// Fills in the path and the spawn positions that content has left to the lane.
  void FollowLane();

  static DataNode ExpandData(const DataNode& data);

  /// Its children are the path, and the first of them is where units appear.
  Ref<SceneObject> lane;
  /// Without any, units head for the main base.
  std::vector<Ref<SceneObject>> pointsForEnemyMove;
  std::vector<Ref<SceneObject>> availableTransformsForMiniWave;
  std::vector<SpawnInfo> spawnSequence;

  /// Seconds that no delay has used up yet.
  float lostTime = 0;
  /// Of the last entry that has spawned all its units.
  int lostSpawnedIndex = -1;

  STEELHOLD_RECORD(MiniWave, lane, pointsForEnemyMove, availableTransformsForMiniWave, spawnSequence)
};

/// Mini-waves that spawn side by side.
struct WaveInfo {
  /// Those that the alerts point at. `MiniWave::OnAllSpawned` names them by the same addresses.
  std::vector<const MiniWave*> GetWavesForAnnouncers() const;
  int CharacterCount() const;
  bool IsBossWave() const;

  static DataNode ExpandData(const DataNode& data);
  void Validate(Validator& validator) const;

  float delayToShowTimer = 0;
  std::vector<MiniWave> miniWaves;
  bool isNeedUseAllMiniWavesForAnnouncers = true;
  /// Indices of `miniWaves`.
  std::vector<int> miniWavesForAnnouncers;

  STEELHOLD_RECORD(WaveInfo, delayToShowTimer, miniWaves, isNeedUseAllMiniWavesForAnnouncers,
                   miniWavesForAnnouncers)
};

}  // namespace game
