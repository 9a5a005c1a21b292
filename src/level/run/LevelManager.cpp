// The start of a level and its bookkeeping. Its end is in LevelManagerEnding.cpp.

#include "level/run/LevelManager.h"

#include "battlefield/occlusion/OcclusionField.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/camera/CameraController.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/PrefabLoader.h"
#include "foundation/storage/QuorJson.h"
#include "foundation/text/StringExtensions.h"
#include "level/hud/RespawnTimerUiController.h"
#include "level/run/LevelStatistics.h"
#include "level/run/LevelsSequence.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

// Never reached, so the timers simply go on measuring play time.
constexpr float NO_TIME_LIMIT = std::numeric_limits<float>::infinity();

/// Where and when the squad was wiped out, for the analytics.
struct DieEventInfo {
  /// On the ground: x and z.
  Vec2 position;
  std::string levelKey;
  int chunkIndex = 0;

  STEELHOLD_RECORD(DieEventInfo, position, levelKey, chunkIndex)
};

}  // namespace

STEELHOLD_REGISTER(LevelManager)

void LevelManager::Validate(Validator& validator) const {
  validator.Require(cameraController && playersRoot, "a level manager needs a camera and a playersRoot");
  validator.Require(levelTimingController && defendUnitsDamageController,
                    "a level manager needs its timing and damage controllers");
  validator.Require(!isTestLevel || PrefabLoader::Exists(testLevel), "there is no such testLevel");
}

void LevelManager::WhenCreated() {
  ListenToReviveWindow();
  // This timer stands still from the first spawn of a wave until the wave is completed. Completion
  // also renews the balances to roll back to, so what was gained up to then is kept.
  WaveController::OnWaveStartSpawn.Subscribe(this, [this] { outOfWaveGameplayTimer.Pause(); });
  WaveController::OnWaveCompleted.Subscribe(this, [this] {
    outOfWaveGameplayTimer.Continue();
    UpdateWaveCurrency();
  });
  // With rateUsWindowLevel at 1, a saved index of 2 is the first that asks.
  if (SaveManager::SavedLevelIndex() > rateUsWindowLevel && !SaveManager::WasRateUsShown()) {
    ZorbelController::ShowCustomRateUs();
  }
}

void LevelManager::WhenStarted() { CreateLevel(SaveManager::IsLandFromHelicopter()); }

void LevelManager::WhenPaused(bool isPaused) {
  // The system may end a paused app without a further call, so the state is stored now.
  if (isPaused) SaveCurrentLevelInfo();
}

// ---- The state of the run

void LevelManager::SaveCurrentLevelInfo() { SaveManager::SetLevelSavedInfo(*currentLevelSavedInfo); }

void LevelManager::SaveLevelInfo(LevelSavedInfo info) {
  *currentLevelSavedInfo = std::move(info);
  SaveCurrentLevelInfo();
}

// Saves the whole state and not just the counter, so other fields changed just before are stored
// with it.
void LevelManager::Count(int LevelSavedInfo::*counter) {
  ++(*currentLevelSavedInfo.*counter);
  SaveCurrentLevelInfo();
}

LevelSavedInfo LevelManager::GetLevelSavedInfo(const std::string& levelName, bool& isNewLevel) {
  LevelSavedInfo stored = SaveManager::LevelSavedInfo();
  // An empty name is what ClearLevelSavedInfo leaves behind, and it counts as new whatever level
  // is asked for.
  isNewLevel = stored.levelName.empty() || stored.levelName != levelName;
  return isNewLevel ? LevelSavedInfo(levelName) : stored;
}

void LevelManager::SetLevelIndex(int index) {
  SaveManager::SetSavedLevelIndex(index);
  ProgressManager::SetLastCompletedLevel(index);
}

void LevelManager::UpdateWaveCurrency() {
  SaveManager::SetLastWaveSavedInfo(WaveSavedInfo::Now(currentLevel->WaveController().PreviousWaveIndex()));
}

/// A run that survives a defeat is resumed from the menu, where the balances may have changed.
void LevelManager::RefreshWaveCurrency() {
  // Either sign means that the run goes on without a visit to the menu: a lost run is still held
  // for the revive, or the squad is to start without the flight. The recorded balances then stay
  // as they were.
  const bool isRevive = !tempLeveSavedInfo.levelName.empty() || !SaveManager::IsLandFromHelicopter();
  if (isRevive || !AbTestController::IsDecreaseWaveAfterLose()) return;
  // Keeps the recorded wave and renews the rest of the record.
  SaveManager::SetLastWaveSavedInfo(WaveSavedInfo::Now(SaveManager::LastWaveSavedInfo().wave));
}

RunningLevelInfo LevelManager::DescribeLevel() const {
  // Starts from the saved state and adds what only the live level knows: the towers that stand and
  // the damage dealt so far.
  RunningLevelInfo info{*currentLevelSavedInfo};
  for (const auto& place : currentLevel->UpgradedDefenceUnits())
    info.towers.push_back(place->TowerUnitType());
  info.towersDamage = defendUnitsDamageController->TotalTowersDamage();
  info.squadDamage = defendUnitsDamageController->TotalPlayerUnitsDamage();
  return info;
}

// ---- Building the level

void LevelManager::CreateLevel(bool shouldLandFromHelicopter) {
  gameplayTimer.Start(NO_TIME_LIMIT, {});
  outOfWaveGameplayTimer.Start(NO_TIME_LIMIT, {});
  After(DELAY_FOR_SHOW_BANNER, this, &ZorbelController::ShowBanner).OnRealTime();
  cameraController->SetCanChangeCamera(true);

  const std::string levelPath = isTestLevel ? testLevel : LevelsSequence::GetCurrentLevelPath();
  // Looked up before the old level is cleared, so a missing template throws while the old field is
  // still in place.
  const auto* source = PrefabLoader::LoadObject<SaveBaseLevel>(levelPath);
  if (!source) throw ContentError(fmt::format("there is no level '{}'", levelPath));
  if (currentLevel) ClearField();
  currentLevel = Instantiate(*source, Object());
  // Comes after the level is made, because the level's type selects the controller. On a rebuild
  // the existing one is kept, and its events are not subscribed to a second time.
  if (!playerController) CreateSquadController();
  playerController->SetCanShot(true);

  bool isNewLevel = false;
  *currentLevelSavedInfo = GetLevelSavedInfo(currentLevel->LevelKey(), isNewLevel);
  // Both branches need the state assigned just above: a new level writes its starting values into
  // it and reports it to the analytics.
  isNewLevel ? StartNewLevelState() : RefreshWaveCurrency();

  // Must precede the level's Initialize, which without a flight calls LandSquad at once and so
  // uses the controller before returning.
  playerController->PreInitialize(*cameraController, currentLevel->WeatherType(), *playersRoot,
                                  CurrentCheckPointPosition());
  currentLevel->Initialize(levelPath, shouldLandFromHelicopter,
                           {*currentLevel, [this](Vec3 position) { LandSquad(position); }});
  currentLevel->OnLevelEnded.Subscribe(this, &LevelManager::CurrentLevel_OnLevelEnded);
  CountTowerUpgrades();
  // Raised after the level, the squad and the run's state are in place, since listeners take them
  // from here.
  OnLevelCreated.Raise(isNewLevel);
  // A false value serves for one creation. It is reset only here because RefreshWaveCurrency above
  // still reads it.
  SaveManager::SetLandFromHelicopter(true);
}

/// Before a level is rebuilt in place. The squad's controller and leader stay, and serve the new one.
void LevelManager::ClearField() {
  playerController->DestroyMembers();
  playerController->MainPointToFollow().SetCanMove(false);
  cameraController->SetBossFightEnabled(false);
  cameraController->ResetCamera();
  OcclusionField::Instance().SetCanChangeSize(true);
  // Pooled objects go back while the level still exists, so any that hang below it are not
  // discarded with it.
  Pool::ReturnAll();
  Extensions::Discard(currentLevel);
}

void LevelManager::CreateSquadController() {
  const auto source = std::ranges::find(playerControllers, currentLevel->LevelType(),
                                        [](const auto& controller) { return controller->LevelType(); });
  if (source == playerControllers.end()) {
    throw ContentError("no squad controller serves a level of type " + NameOf(currentLevel->LevelType()));
  }
  playerController = Instantiate(**source);
  playerController->OnAllDied.Subscribe(this, &LevelManager::PlayerController_OnAllDied);
  playerController->OnPlayerKilled.Subscribe(this, [] { Count(&LevelSavedInfo::squadPersonDiedCount); });
  playerController->OnVehicleEntry.Subscribe(this, [](bool isEntry) {
    // The event also reports leaving a vehicle, which is not a use.
    if (isEntry) Count(&LevelSavedInfo::vehicleUsageCount);
  });
}

void LevelManager::StartNewLevelState() {
  SaveManager::SetLevelStartMoney(SaveManager::GetCurrency(CurrencyType::Money));
  // The Steel balance is noted before it is emptied a few lines below; the other way round, the
  // record would always be 0.
  SaveManager::SetLevelStartSilver(SaveManager::GetCurrency(CurrencyType::Steel));
  SaveManager::SetLevelCollectedGolds(0);
  SaveManager::SetLevelCollectedGoldsByAds(0);
  currentLevelSavedInfo->towerHealthPercent = 100;
  CurrencyManager::SetCurrency(CurrencyType::Steel, 0, AddingType::PrefsAndUi);
  AnalyticsManager::TrackLevelStarted(currentLevel->LevelKey(), DescribeLevel());
  SaveCurrentLevelInfo();
  // Comes after Steel is set to 0, so that leaving during the first wave does not bring the old
  // Steel back.
  UpdateWaveCurrency();
}

Vec3 LevelManager::CurrentCheckPointPosition() const { return currentLevel->StartPosition(); }

void LevelManager::LandSquad(Vec3 helicopterPosition) {
  // The helicopter stays until the squad controller calls back, and then flies off.
  playerController->Initialize(CurrentCheckPointPosition(), helicopterPosition, true,
                               {currentLevel.Get(), &Level::MoveHelicopterAway});
}

void LevelManager::CountTowerUpgrades() {
  for (const auto& place : currentLevel->UpgradedDefenceUnits()) {
    place->OnUpgraded.Subscribe(this, [place] {
      // Not saved here, because Count on the next line stores this change too. A rewarded upgrade
      // thus raises both counters, an ordinary one just towerUpgradesCount.
      if (place->IsRewarded()) currentLevelSavedInfo->fullUpgradeTowersCount++;
      Count(&LevelSavedInfo::towerUpgradesCount);
    });
  }
}

// ---- A squad that is wiped out

void LevelManager::PlayerController_OnAllDied() {
  const Vec3 leader = playerController->MainPointToFollow().Position();
  // The wave goes out one higher than it is stored: waveIndex 2 is reported as chunkIndex 3.
  const DieEventInfo info{
      {leader.x, leader.z}, currentLevel->LevelKey(), currentLevelSavedInfo->waveIndex + 1};
  ZorbelController::TrackEvent("player_die", 0, 0, QuorJson::ToJson(info), "");
  Count(&LevelSavedInfo::allSquadDiedCount);
  // Linked to the level, so that a level discarded in the meantime takes the pending respawn with
  // it.
  After(reviveStartDelay, this, &LevelManager::StartRespawnSequence).LinkTo(currentLevel);
}

// Two delays add up: with reviveStartDelay at 1.5 and a respawn delay of 10, the squad is back
// 11.5 seconds after it was wiped out. The leader's point moves to the checkpoint at the start of
// the second delay, ahead of the squad.
void LevelManager::StartRespawnSequence() {
  cameraController->ResetCamera();
  const float delay = AbTestController::RespawnDelay();
  playerController->MainPointToFollow().Object().SetPosition(CurrentCheckPointPosition());
  RespawnTimerUiController::Instance().StartRespawnTime(delay);
  After(delay, this, [this] {
    // Counted when the squad really returns, so a wait cut short by the end of the level adds no
    // revive.
    Count(&LevelSavedInfo::reviveCount);
    playerController->RespawnAllPlayers(CurrentCheckPointPosition());
  }).LinkTo(currentLevel);
}

}  // namespace game
