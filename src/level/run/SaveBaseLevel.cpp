// The course of a level: its start, its waves, its bosses and its two endings. The tower places are in
// SaveBaseLevelPlaces.cpp.

#include "level/run/SaveBaseLevel.h"

#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/occlusion/DisabledByCameraObject.h"
#include "battlefield/occlusion/OcclusionField.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/camera/CameraController.h"
#include "combat/input/Joystick.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "foundation/input/TouchManager.h"
#include "foundation/math/Flat.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyDifficultyCoefficientController.h"
#include "level/notifications/UiNotifications.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/scenery/Helicopter.h"
#include "level/waves/WaveController.h"
#include "shell/config/AbTestController.h"
#include "shell/data/Checks.h"
#include "shell/flow/TimeManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

/// Enough to live through its last scene, and too little to show in a bar.
constexpr float DYING_BOSS_HEALTH = 0.1f;
/// From the leader to where the finish helicopter sets down: inside its zone, and clear of the squad's
/// places.
constexpr float FINISH_HELICOPTER_DISTANCE = 3;
/// A squad this close to the main base is fetched from the side away from it, so the helicopter clears it.
constexpr float FINISH_HELICOPTER_BASE_CLEARANCE = 8;

/// While the tutorial runs, that alone decides whether there is a joystick.
void ShowJoystick(bool isShown) {
  if (!SaveManager::IsLevelTutorialCompleted() || !Joystick::IsInstanceExist()) return;
  if (!isShown) Joystick::ReleaseCurrent();
  Joystick::Instance().Object().SetActive(isShown);
}

void SendPickupsToSquad() {
  const auto& living = PlayerController::Instance().AliveFriendlyCharacters();
  if (!living.empty()) Resource::SetForceMovePlayer(living.front().As<FollowerPlayer>());
}

}  // namespace

STEELHOLD_REGISTER(SaveBaseLevel)

DataNode OpenedByWaveUnits::ExpandData(const DataNode& data) {
  return ExpandSoleField(data, "baseResourceCollectorControllers");
}

void SaveBaseLevel::WhenLoaded() {
  Level::WhenLoaded();
  if (!mainBase) mainBase = GetComponentInChildren<InGameBase>();
  if (!waveController) waveController = GetComponent<game::WaveController>();
  if (allWalls.empty()) FindAllWalls();
  if (!levelFinishHelicopter)
    levelFinishHelicopter = GetComponentInChildren<LevelFinishHelicopter>(Search::All);
}

void SaveBaseLevel::FindAllWalls() { allWalls = GetComponentsInChildren<DisabledByCameraObject>(); }

void SaveBaseLevel::Validate(Validator& validator) const {
  Level::Validate(validator);
  validator.Require(mainBase && waveController, "a level needs a main base and a wave controller");
  validator.Require(!levelFinishHelicopter || !levelFinishHelicopter->Object().IsActiveSelf(),
                    "a finish helicopter waits switched off (active: false) until the level is won");
  if (!waveController || !IsTowerDefenceLevel()) return;
  for (const WaveInfo& wave : waveController->WaveInfos()) {
    for (const MiniWave* announced : wave.GetWavesForAnnouncers()) {
      validator.Require(!announced->pointsForEnemyMove.empty(), "an announced mini-wave needs a path");
    }
  }
}

void SaveBaseLevel::WhenCreated() {
  mainBase->OnKill.Subscribe(this, &SaveBaseLevel::MainBase_OnKill);
  mainBase->OnRecovered.Subscribe(this, [] { LevelManager::Count(&LevelSavedInfo::baseRestoreHeathCount); });
  waveController->OnAllWavesCompleted.Subscribe(this, &SaveBaseLevel::WaveController_OnAllWavesCompleted);
  WaveController::OnWaveCompleted.Subscribe(this, &SaveBaseLevel::WaveController_OnWaveCompleted);
  WaveController::OnWaveStartSpawn.Subscribe(this, &SaveBaseLevel::WaveController_OnWaveStartSpawn);
  BossEnemyComponent::OnPrepareToDie.Subscribe(this, &SaveBaseLevel::Boss_OnPrepareToDie);
  BossEnemyComponent::OnBossKill.Subscribe(
      this, [this](BossEnemyComponent& boss) { StartRoutine(ResumeAfterBoss(boss)); });
  PlayerController::OnCharactersLanded.Subscribe(this, [this] { TouchManager::EnableInput(this); });
}

void SaveBaseLevel::Initialize(std::string levelPath, bool shouldLandFromHelicopter,
                               Callback<Vec3> onHelicopterLand) {
  TouchManager::DisableInput(this);
  Level::Initialize(std::move(levelPath), shouldLandFromHelicopter, std::move(onHelicopterLand));
  FindRemoteInfo();
  EnemyDifficultyCoefficientController::SetupCoefficients(levelRemoteInfo);
  TimeManager::Instance().ResumeGame();
  PlayerController::Instance().SetCanReceiveDamage(true);
  Resource::SetForceMovePlayer(nullptr);

  LevelManager::CurrentLevelSavedInfo().waveIndex = waveController->Initialize(mainBase->Object());
  mainBase->SetReduceDamageValues(distanceFromBaseForReduceDamage, baseTakenDamageMultiplayer);
  InitializeDefenceUnits();
  InitializeStartChest();
  isTutorialLevel = !SaveManager::IsLevelTutorialCompleted();
}

void SaveBaseLevel::FindRemoteInfo() {
  for (LevelRemoteInfo& info : AbTestController::LevelRemoteInfos()) {
    if (info.levelPath == pathInProject) levelRemoteInfo = std::move(info);
  }
}

void SaveBaseLevel::InitializeStartChest() {
  for (const auto& building : resourcesBuildings) {
    if (!building.As<StartingChest>()) continue;
    if (LevelManager::CurrentLevelSavedInfo().wasStartChestSpawned) {
      building->Object().Destroy();
      continue;
    }
    building->OnResourcesDropped.Subscribe(this, [] {
      LevelManager::CurrentLevelSavedInfo().wasStartChestSpawned = true;
      LevelManager::SaveCurrentLevelInfo();
      OnStartChestOpen.Raise();
    });
  }
}

// ---- Saving

/// False too once the player has given the run up, which clears its state.
bool SaveBaseLevel::IsRunInProgress() const {
  return !isLevelEnded && !LevelManager::CurrentLevelSavedInfo().levelName.empty();
}

void SaveBaseLevel::WhenPaused(bool isPaused) {
  if (isPaused) SaveLevelInfoOnPause();
}

void SaveBaseLevel::SaveLevelInfoOnPause() {
  if (!IsRunInProgress()) return;
  SaveHeldSteel();
  LevelManager::CurrentLevelSavedInfo().baseHealthPoint = mainBase->CurrentHealth();
  LevelManager::SaveCurrentLevelInfo();
}

// ---- Waves

void SaveBaseLevel::WaveController_OnWaveStartSpawn(bool /*isBossWave*/, int waveIndex) {
  LevelManager::CurrentLevelSavedInfo().startedWavesCount++;
  ZorbelController::TrackChunkStarted(fmt::format("Wave{}", waveIndex + 1), waveIndex + 1);
}

void SaveBaseLevel::WaveController_OnWaveCompleted(int nextWaveIndex) {
  LevelManager::CurrentLevelSavedInfo().waveIndex = nextWaveIndex;
  ZorbelController::TrackChunkCompleted();
  TryOpenUnitsByWaveNumber();
  LevelManager::Count(&LevelSavedInfo::endedWavesCount);
}

// ---- The two endings

void SaveBaseLevel::LevelEnded(bool isComplete, bool isWithDelay) {
  if (std::exchange(isLevelEnded, true)) return;
  waveController->SetIsNeedSpawn(false);
  Level::LevelEnded(isComplete, isWithDelay);
}

void SaveBaseLevel::WaveController_OnAllWavesCompleted() {
  if (isLevelEnded) return;
  // Shells that are still in the air must not bring the base down during the celebration.
  mainBase->SetCanReceiveDamage(false);
  After(LevelManager::Instance().DelayToShowWinAnimation(), this, &SaveBaseLevel::CelebrateWin).OnRealTime();
  SendPickupsToSquad();
  LevelManager::Count(&LevelSavedInfo::endedWavesCount);
  LevelEnded(true, true);
  CallFinishHelicopter();
}

/// Only once the win is stored, so that nothing that happens around it can cost the player the level. The
/// squad waits where it stands, and the helicopter sets down beside it with its door to the leader: towards
/// the middle of the field, or away from the main base when that is near. Its zone then takes the squad
/// aboard. A squad in a vehicle, or one that has no one left standing, is not fetched.
void SaveBaseLevel::CallFinishHelicopter() {
  PlayerController& squad = PlayerController::Instance();
  if (!levelFinishHelicopter || squad.IsInVehicle() || squad.AliveFriendlyCharacters().empty()) return;
  PointToFollow& leader = squad.MainPointToFollow();
  leader.SetCanMove(false);
  const Vec3 leaderAt = Flat(leader.Position()), base = Flat(mainBase->Object().Position());
  const bool isWestward = Distance(leaderAt, base) < FINISH_HELICOPTER_BASE_CLEARANCE
                              ? leaderAt.x <= base.x
                              : leaderAt.x > Object().Position().x;
  const float side = isWestward ? -1.0f : 1.0f;
  SceneObject& helicopter = levelFinishHelicopter->Object();
  helicopter.SetPosition(leaderAt + RIGHT * (side * FINISH_HELICOPTER_DISTANCE));
  helicopter.SetRotation(AngleAxis(side > 0 ? 0.0f : 180.0f, UP));
  helicopter.SetActive(true);
  levelFinishHelicopter->LandHelicopter({});
}

void SaveBaseLevel::CelebrateWin() {
  PlayerController::Instance().Win();
  TouchManager::DisableInput(LevelManager::Instance());
  ShowAllWalls();
  OcclusionField::Instance().SetCanChangeSize(false);
}

void SaveBaseLevel::MainBase_OnKill() {
  if (isLevelEnded) return;
  PlayerController::Instance().SetCanReceiveDamage(false);
  TimeManager::Instance().ChangeTimeScale(baseKilledTimeScale);
  CameraController& camera = CameraController::Instance();
  camera.SetBossVirtualCamera(mainBase->BaseKillCamera(), false);
  camera.SetBossFightEnabled(true);
  camera.SetCanChangeCamera(false);
  WindowManager::Instance().Hide(WindowType::Game);

  SaveHeldSteel();
  LevelManager::CurrentLevelSavedInfo().baseHealthPoint = 0;
  LevelManager::SaveCurrentLevelInfo();
  LevelEnded(false, true);
}

// ---- The death of a boss

bool SaveBaseLevel::IsLastBoss(const BossEnemyComponent& boss) const {
  return std::ranges::none_of(waveController->SpawnedInWaveEnemies(), [&](const Ref<BaseUnit>& unit) {
    const auto* enemy = unit.As<Enemy>();
    return enemy && enemy->IsBoss() && enemy != &boss.ConnectedEnemy();
  });
}

void SaveBaseLevel::Boss_OnPrepareToDie(BossEnemyComponent& boss) {
  if (isLevelEnded || !IsLastBoss(boss)) return;
  ShowJoystick(false);
  TimeManager::Instance().ChangeTimeScale(bossKilledTimeScale);
  PlayerController::Instance().SetCanReceiveDamage(false);

  Enemy& enemy = boss.ConnectedEnemy();
  enemy.SetCurrentHealth(DYING_BOSS_HEALTH);
  boss.EnableBossCamera();
  After(delayForKillBossAfterSlowMo, &enemy, &Enemy::KillInstant).OnRealTime().LinkTo(this);

  boss.EnableLocalBounds(true);
  OcclusionField::Instance().SetCanChangeSize(false);
  disabledForCameraWalls[boss] = ShowAllWalls();
  WindowManager::Instance().HideUiViaFade(false);
  UiNotifications::Instance().StopAllNotifications();
}

Routine SaveBaseLevel::ResumeAfterBoss(Ref<BossEnemyComponent> boss) {
  co_await WaitRealSeconds(delayReturnTimeScaleOnBossKilled);
  ShowJoystick(true);
  TimeManager::Instance().ChangeTimeScaleToNormal();
  if (boss) boss->DisableBossCamera();
  PlayerController::Instance().SetCanReceiveDamage(true);
  PlayerController::Instance().SetCanPlayerReceiveDamage(true);
  WindowManager::Instance().ShowUiViaFade();
  UiNotifications::Instance().ContinueAllNotifications();
  OnBossFinallyKilled.Raise();

  co_await WaitRealSeconds(TIME_TO_DISABLE_WALL_ON_BOSS_CAMERA);
  OcclusionField::Instance().SetCanChangeSize(true);
  if (isLevelEnded) co_return;
  for (const auto& wall : disabledForCameraWalls.ValueOr(boss)) {
    if (wall) wall->Exit();
  }
  disabledForCameraWalls.Remove(boss);
}

SaveBaseLevel::Walls SaveBaseLevel::ShowAllWalls() {
  Walls hidden = allWalls;
  std::erase_if(hidden, [](const auto& wall) { return !wall || wall->IsEntered(); });
  for (const auto& wall : hidden) wall->Enter();
  return hidden;
}

}  // namespace game
