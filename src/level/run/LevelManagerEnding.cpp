// From the end of a level through its windows to the next scene.

#include "combat/camera/CameraController.h"
#include "combat/input/Joystick.h"
#include "combat/squad/PlayerController.h"
#include "foundation/input/TouchManager.h"
#include "level/data/EndLevelWindowInfos.h"
#include "level/hud/RespawnTimerUiController.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/LevelStatistics.h"
#include "level/run/LevelsSequence.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "level/windows/ReviveWindow.h"
#include "meta/rank/RankManager.h"
#include "meta/rank/RankWindow.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/flow/SceneLoader.h"
#include "shell/flow/TimeManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

/// What is left of these means nothing outside the run that earned them.
constexpr CurrencyType RUN_CURRENCIES[] = {CurrencyType::Steel, CurrencyType::RankPoint};

void DropRunCurrenciesSilently() {
  for (const CurrencyType type : RUN_CURRENCIES) SaveManager::SetCurrency(type, 0);
}

void GoToMenu() {
  SceneLoader::Instance().LoadMenuScene();
  ZorbelController::ShowInterstitial("ad_interstitial_load_menu_scene");
}

std::vector<DefendUnitUiInfo> DamageShares(const DefendUnitsDamageController& statistics) {
  const float total = statistics.TotalTowersDamage();
  std::vector<DefendUnitUiInfo> shares;
  for (const auto& [type, damage] : statistics.DefendUnitDamageInfos()) {
    shares.push_back({type, total > 0 ? damage / total : 0});
  }
  return shares;
}

}  // namespace

void LevelManager::ListenToReviveWindow() {
  ReviveWindow::OnReviveRejected.Subscribe(this, &LevelManager::ReviveWindow_OnReviveRejected);
  ReviveWindow::OnRevive.Subscribe(this, &LevelManager::ReviveWindow_OnRevive);
}

// Money is the present balance less the one at the start, so 350 held after starting with 200
// reports 150, and spending during the level lowers it. Gold comes from two counters of its own,
// whatever the balance.
std::vector<CurrencyValue> LevelManager::GetEarnedCurrencies() {
  const int money = SaveManager::GetCurrency(CurrencyType::Money);
  const int gold = SaturatingAdd(SaveManager::LevelCollectedGolds(), SaveManager::LevelCollectedGoldsByAds());
  return {{CurrencyType::Money, SaturatingAdd(money, -SaveManager::LevelStartMoney())},
          {CurrencyType::Gold, gold}};
}

void LevelManager::AddLevelRankPoints() { RankManager::AddRankPoints(currentLevel->GetEarnedRankPoints()); }

// Both endings pass through here. The timers stop before they are read, and the results are
// written before RecordWin or RecordLoss clears the saved state. Listeners to OnLevelPrepareEnd
// hear of the ending only once it is recorded.
void LevelManager::CurrentLevel_OnLevelEnded(bool isWin, bool isWithDelay) {
  RespawnTimerUiController::Instance().ForceHide();
  Joystick::ReleaseCurrent();
  playerController->SetCanShot(false);

  gameplayTimer.Stop();
  outOfWaveGameplayTimer.Stop();
  currentLevelSavedInfo->towerHealthPercent = Clamp01(currentLevel->MainBase().CurrentHealthFactor()) * 100;
  currentLevelSavedInfo->levelGameplayTime = gameplayTimer.CurrentTime();
  currentLevelSavedInfo->outOfWaveGameplayTime = outOfWaveGameplayTimer.CurrentTime();

  // RecordWin and RecordLoss read these members when they schedule their window, so they have to
  // be zeroed first.
  if (!isWithDelay) endWinLevelDelay = delayToShowReviveScreen = 0;
  isWin ? RecordWin() : RecordLoss();
  OnLevelPrepareEnd.Raise(isWin);
}

// ---- A win

void LevelManager::RecordWin() {
  ZorbelController::TrackChunkCompleted();
  // The count goes up first, because TryShuffleRandomLevels works out from it whether the next
  // level opens a new round.
  ProgressManager::SetLastCompletedLevel(ProgressManager::LastCompletedLevel() + 1);
  LevelsSequence::TryShuffleRandomLevels();
  AddLevelRankPoints();
  AnalyticsManager::TrackLevelCompleted(levelTimingController->LevelTime(), currentLevel->LevelKey(),
                                        DescribeLevel());
  // Since the index is raised here, ShowWinWindow later calls ChangeLevel without asking for
  // another increase.
  SaveManager::SetSavedLevelIndex(SaveManager::SavedLevelIndex() + 1);
  // In the frame that records the win, so that no kill during the celebration leaves it to be continued.
  ClearLevelSavedInfo();
  After(endWinLevelDelay, this, &LevelManager::ShowWinWindow).OnRealTime();
}

void LevelManager::ShowWinWindow() {
  TouchManager::EnableInput(this);
  WindowManager::Instance().Hide(WindowType::Game);

  const auto info = std::make_shared<CardsWinWindowInfo>();
  info->defendUnitInfos = DamageShares(*defendUnitsDamageController);
  info->earnedCurrencies = GetEarnedCurrencies();
  // Closing this window opens the rank window, and closing that one starts the change of level.
  // OnLevelEnded is raised as soon as ChangeLevel returns, without waiting for a rating window or
  // the zoom.
  info->onHided.Subscribe(this, [this] {
    ShowRankWindow({this, [this] {
                      ChangeLevel(false, true);
                      OnLevelEnded.Raise(true);
                    }});
  });
  WindowManager::Instance().ShowWindow(WindowType::CardsWinWindow, info);

  for (const CurrencyType type : RUN_CURRENCIES) CurrencyManager::SetCurrency(type, 0, AddingType::Prefs);
  ClearLevelSavedInfo();
  ZorbelController::ShowInterstitial("ad_interstitial_level_win");
}

void LevelManager::ShowRankWindow(Callback<> whenHidden) {
  const auto info = std::make_shared<RankWindowInfo>();
  info->rankPointsEarned = currentLevel->GetEarnedRankPoints();
  info->onHided.Subscribe(this, std::move(whenHidden));
  WindowManager::Instance().ShowWindow(WindowType::Rank, info);
}

// ---- A loss

void LevelManager::RecordLoss() {
  ZorbelController::TrackChunkFailed();
  AnalyticsManager::TrackLevelFailed(currentLevel->LevelKey(), DescribeLevel());
  // The copy has to be taken before the clearing. While the player decides, the save holds no run
  // to continue, and tempLeveSavedInfo is what a revive can bring back.
  tempLeveSavedInfo = SaveManager::LevelSavedInfo();
  ClearLevelSavedInfo();
  TouchManager::DisableInput(this);
  After(delayToShowReviveScreen, this, &LevelManager::ShowReviveWindow).OnRealTime();
}

void LevelManager::ShowReviveWindow() {
  TouchManager::EnableInput(this);
  ZorbelController::ShowInterstitial("ad_interstitial_level_lose");
  WindowManager::Instance().Hide(WindowType::Game);
  WindowManager::Instance().ShowWindow(WindowType::Revive);
  // Undoes the time scale that SaveBaseLevel::MainBase_OnKill set when the base fell.
  TimeManager::Instance().ChangeTimeScaleToNormal();
}

void LevelManager::ReviveWindow_OnRevive() {
  WindowManager::Instance().Hide(WindowType::Revive);
  SaveManager::SetLandFromHelicopter(false);
  // The copy returns to the save before ChangeLevel, with this revive counted in it. The level
  // index is left alone, so the player comes back to the same level.
  tempLeveSavedInfo.reviveAfterBaseDestroyCount++;
  SaveLevelInfo(tempLeveSavedInfo);
  ChangeLevel(false, false);
}

void LevelManager::ReviveWindow_OnReviveRejected() {
  DropRunCurrenciesSilently();
  // A loss earns its rank points only here, once the revive is refused, so a run that is revived
  // gets none for that fall.
  AddLevelRankPoints();
  CurrencyItemsController::Instance().HideCurrencies();

  const auto info = std::make_shared<CardsLoseWindowInfo>();
  info->earnedCurrencies = GetEarnedCurrencies();
  info->onHided.Subscribe(this, [this] {
    After(delayToShowRankWindow, this, [this] { ShowRankWindow({this, &GoToMenu}); });
  });
  WindowManager::Instance().ShowWindow(WindowType::CardsLoseWindow, info);

  // Without the experiment the run stays cleared. With it, the copy is stored one wave back: index
  // 4 becomes 3, while 0 stays 0.
  if (!AbTestController::IsDecreaseWaveAfterLose()) return ClearLevelSavedInfo();
  tempLeveSavedInfo.waveIndex = std::max(tempLeveSavedInfo.waveIndex - 1, 0);
  SaveLevelInfo(tempLeveSavedInfo);
}

// ---- Leaving

void LevelManager::GoHome() {
  // The fight goes on while the screen is being covered, but no longer counts.
  currentLevel->OnLevelEnded.Unsubscribe(this);
  currentLevel->WaveController().SetIsNeedSpawn(false);

  ZorbelController::TrackChunkFailed();
  ZorbelController::TrackLevelFailed(ProgressManager::CurrentLevelNumber(), currentLevel->LevelKey());
  // This also empties the level name by which SaveBaseLevel::IsRunInProgress knows a run, so a
  // pause during the loading does not store it again.
  ClearLevelSavedInfo();
  TimeManager::Instance().ChangeTimeScaleToNormal();
  ZorbelController::ShowInterstitial("ad_interstitial_go_home");
  SceneLoader::Instance().LoadMenuScene();
  DropRunCurrenciesSilently();
}

void LevelManager::ChangeLevel(bool shouldIncreaseLevel, bool shouldLoadMenuScene) {
  const auto leave = [=, this] { LeaveLevel(shouldIncreaseLevel, shouldLoadMenuScene); };
  // The rating window comes in between only from rateUsWindowLevel on, and only until it has been
  // shown. The lambda holds copies of both flags, as it may run after this call has returned.
  if (SaveManager::SavedLevelIndex() < rateUsWindowLevel || SaveManager::WasRateUsShown()) return leave();
  WindowManager::Instance().ShowRateUs({this, leave});
}

void LevelManager::LeaveLevel(bool shouldIncreaseLevel, bool shouldLoadMenuScene) {
  // Any increase comes first, because the choice below compares the new index. Were
  // showMapLevelIndex 3, an index of 2 would build the next level in place, whatever
  // shouldLoadMenuScene says, and 3 would zoom out first.
  if (shouldIncreaseLevel) LevelsSequence::IncrementLevelIndex();
  if (SaveManager::SavedLevelIndex() < showMapLevelIndex) {
    CreateLevel(true);
  } else if (shouldLoadMenuScene) {
    LoadMapAnimation({this, &GoToMenu});
  } else {
    LoadMapAnimation({this, [] { SceneLoader::Instance().LoadMap(); }});
  }
}

void LevelManager::LoadMapAnimation(Callback<> callback) {
  // Ends a transition still under way, so that its callback does not load a scene besides the new
  // one.
  mapTransitionDelay.Kill();
  mapTransitionDelay = cameraController->ZoomOut(defaultLevelZoomInfo, std::move(callback));
}

void LevelManager::LoadMenuScene() { Scenes::Load(MENU_SCENE_NAME); }

}  // namespace game
