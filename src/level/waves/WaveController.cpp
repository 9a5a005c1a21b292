/*
 * Runs a level's waves, from the call that starts one, through the timed spawning of its units, to
 * the report that it is over. Initialize comes first: it sets the base and the wave to begin with,
 * and fills the pool. After that EachFrame drives the mini waves, while each kill lowers a shared
 * count that ends the wave at zero. While a wave runs, nextWaveIndex already points past it.
 */
#include "level/waves/WaveController.h"

#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyCarriers.h"
#include "level/run/LevelManager.h"
#include "shell/data/ZombieReplacer.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(WaveController)

void WaveController::WhenLoaded() {
  for (WaveInfo& wave : waveInfos) {
    for (MiniWave& miniWave : wave.miniWaves) miniWave.FollowLane();
  }
}

void WaveController::Validate(Validator& validator) const {
  validator.Require(!waveInfos.empty(), "a level needs a wave");
  // Both are used without a check when the pool is filled and when a unit is created.
  const auto isComplete = [](const SpawnInfo& entry) { return entry.unit && entry.spawnPosition; };
  for (const WaveInfo& wave : waveInfos) {
    for (const MiniWave& miniWave : wave.miniWaves) {
      validator.Require(std::ranges::all_of(miniWave.spawnSequence, isComplete),
                        "every entry of a wave needs a unit and a place to appear");
    }
  }
}

int WaveController::Initialize(SceneObject& basePoint) {
  baseTransform = basePoint;
  isSpawning = true;
  // An index beyond the end comes from a longer level, and must not win this one unplayed.
  const int stored = LevelManager::CurrentLevelSavedInfo().waveIndex;
  // With five waves, a stored 7 becomes 4, the last wave, while a stored 5 stays and means that
  // none is left.
  nextWaveIndex = stored > WavesCount() ? WavesCount() - 1 : stored;
  PreSpawn();
  return nextWaveIndex;
}

// Filling the pool and creating units both ask here, so that the units prepared are the ones later
// taken.
const BaseUnit& WaveController::TemplateOf(const SpawnInfo& entry) const {
  const Ref<BaseUnit> zombie =
      isWithZombie ? ZombieReplacer::Instance().TryGetZombieUnit(entry.unit) : nullptr;
  return zombie ? *zombie : *entry.unit;
}

// Prepares for the wave that needs the most of a unit, not for the sum of the waves. If the waves
// ahead need 10 and 6 of one unit, a factor of 0.5 prepares 5. Units that the pool already holds
// are left as they are.
void WaveController::PreSpawn() const {
  OrderedMap<const BaseUnit*, int> mostNeeded;
  for (const WaveInfo& wave : std::span(waveInfos).subspan(nextWaveIndex)) {
    OrderedMap<const BaseUnit*, int> needed;
    for (const MiniWave& miniWave : wave.miniWaves) {
      for (const SpawnInfo& entry : miniWave.spawnSequence) needed[&TemplateOf(entry)]++;
    }
    for (const auto& [unit, count] : needed) mostNeeded[unit] = std::max(mostNeeded.ValueOr(unit), count);
  }
  for (const auto& [unit, count] : mostNeeded) {
    if (!Pool::Holds(*unit)) Pool::Prepare(*unit, CeilToInt(preSpawnUnitsFactor * static_cast<float>(count)));
  }
}

// ---- The course of a wave

void WaveController::ForceStartWave() {
  if (!HasNextWave()) return;
  SpawnWave();
  // Comes after SpawnWave, so that NextWave is the one that follows the wave just started.
  OnTimeToSpawnWaveChanged.Raise(0, HasNextWave() ? NextWave().delayToShowTimer : 0);
  OnTimeFactorToNewWaveChanged.Raise(1);
}

void WaveController::SpawnWave() {
  isSpawning = true;
  ZorbelController::ShowInterstitial("ad_interstitial_wave_start");
  currentWaveInfoToSpawn = &waveInfos[nextWaveIndex];
  currentCharactersInWaveCount = allCharactersInWaveCount = currentWaveInfoToSpawn->CharacterCount();
  OnWaveStartSpawn.Raise(currentWaveInfoToSpawn->IsBossWave(), nextWaveIndex);
  nextWaveIndex++;
}

// Lets the next EachFrame complete the wave by setting its count to zero, which also stops units
// that are still due. Those already out live on, but lose their kill listeners, or their deaths
// would count against the next wave.
void WaveController::ForceSkipCurrentWave() {
  currentCharactersInWaveCount = 0;
  isSpawning = isAnyWaveSpawned = true;
  OnWaveProgressChanged.Raise(1);
  for (const auto& unit : std::exchange(spawnedInWaveEnemies, {})) {
    if (unit) unit->ClearKillEvent();
  }
}

void WaveController::EachFrame() {
  if (!isNeedSpawn || !isSpawning) return;
  // The count covers units still to be spawned, so a wave doesn't end in a lull when all those on
  // the field are dead.
  if (currentCharactersInWaveCount <= 0) return CompleteWave();
  if (!currentWaveInfoToSpawn) return;
  for (MiniWave& miniWave : currentWaveInfoToSpawn->miniWaves) SpawnDueUnits(miniWave);
}

void WaveController::CompleteWave() {
  if (!HasNextWave()) {
    isSpawning = false;
    OnAllWavesCompleted.Raise();
    return;
  }
  // Set first, since a listener may start the next wave at once.
  isSpawning = false;
  // Copied before the event, since a listener that starts the next wave moves nextWaveIndex on.
  // After the wave at index 2 this is 2, and listeners are given 3.
  const int completedIndex = nextWaveIndex - 1;
  // Nothing is reported before a first unit has spawned, or twice for the same wave.
  if (!isAnyWaveSpawned || completedIndex == previousWaveIndex) return;
  OnWaveCompleted.Raise(nextWaveIndex);
  After(LevelManager::Instance().EndWaveInterstitialDelay(), this, [] {
    ZorbelController::ShowInterstitial("ad_interstitial_wave_end");
  }).OnRealTime();
  previousWaveIndex = completedIndex;
}

// ---- Spawning

void WaveController::SpawnDueUnits(MiniWave& miniWave) {
  if (miniWave.IsAllSpawned()) return;
  miniWave.lostTime += Time::Delta();
  // Time left over from one entry counts towards the next, so a long frame can spawn several. With
  // 1.7 seconds gone and delays of 1 and 0.5, both entries spawn and 0.2 remains.
  while (!miniWave.IsAllSpawned()) {
    SpawnInfo& entry = miniWave.spawnSequence[miniWave.lostSpawnedIndex + 1];
    if (miniWave.lostTime < entry.CurrenDelay()) return;
    miniWave.lostTime -= entry.CurrenDelay();
    if (!SpawnEntry(entry, miniWave)) return;
    miniWave.lostSpawnedIndex++;
  }
  // Reached only in the frame that finishes the last entry, as later frames return at the top.
  miniWave.InvokeOnAllSpawned();
}

// Tells whether the entry is finished. One with a preset makes a single unit per call and takes
// the wait before the next from the step just used, so three steps return false, false and true.
bool WaveController::SpawnEntry(SpawnInfo& entry, const MiniWave& miniWave) {
  isAnyWaveSpawned = true;
  if (!entry.spawnPreset) {
    CreateUnit(entry, miniWave, entry.customMoveXOffset);
    return true;
  }
  const SpawnPresetInfo& step = entry.spawnPreset->spawnPresetInfos[entry.presetIndex++];
  CreateUnit(entry, miniWave, step.customMoveXOffset);
  entry.currentDelay = step.delay;
  return entry.presetIndex == entry.CharacterCount();
}

void WaveController::CreateUnit(const SpawnInfo& entry, const MiniWave& miniWave, float pathOffset) {
  // An offset of NO_CUSTOM_OFFSET or more counts as unset. The entry's own offset moves the place
  // of appearance, while pathOffset goes to the enemy's movement.
  const float shift = entry.customMoveXOffset < NO_CUSTOM_OFFSET ? entry.customMoveXOffset : 0;
  BaseUnit& unit =
      Pool::Take(TemplateOf(entry), {entry.spawnPosition->Position() + RIGHT * shift, NO_ROTATION});
  unit.Initialize();
  unit.Respawn(false);
  Track(unit);
  const auto path =
      miniWave.pointsForEnemyMove.empty() ? std::vector{baseTransform} : miniWave.pointsForEnemyMove;
  if (auto* enemy = dynamic_cast<Enemy*>(&unit)) {
    enemy->SetMovementByPoints(path, pathOffset);
  } else if (auto* plane = dynamic_cast<LandingPlaneUnit*>(&unit)) {
    plane->Setup(path);
  }
  // Raised last, so that listeners get a unit that is already tracked and has its path.
  OnBaseUnitCreated.Raise(unit);
}

// Raising the count keeps the wave open until this unit is dead too.
void WaveController::AddUnitToWave(BaseUnit& unit) {
  currentCharactersInWaveCount++;
  Track(unit);
}

// Lists the unit without counting it, so its death doesn't bring the end of the wave closer, yet
// skipping the wave still clears its kill listeners.
void WaveController::AddPassenger(BaseUnit& unit) {
  spawnedInWaveEnemies.emplace_back(unit);
  unit.OnKill.Subscribe(this, [this, listed = Ref(unit)] { std::erase(spawnedInWaveEnemies, listed); });
}

void WaveController::Track(BaseUnit& unit) {
  unit.OnKill.Subscribe(this, [this] {
    currentCharactersInWaveCount--;
    // With 3 of 10 units left this reports 0.7. The lower bound of 1 prevents a division by zero.
    OnWaveProgressChanged.Raise(1 - static_cast<float>(currentCharactersInWaveCount) /
                                        static_cast<float>(std::max(allCharactersInWaveCount, 1)));
  });
  AddPassenger(unit);
}

}  // namespace game
