#pragma once

#include "combat/camera/LevelZoomInfo.h"
#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"
#include "foundation/timers/Timer.h"
#include "level/data/LevelSavedInfo.h"
#include "shell/currency/CurrencyValue.h"

namespace game {

class CameraController;
class DefendUnitsDamageController;
class LevelTimingController;
class PlayerController;
class SaveBaseLevel;
struct RunningLevelInfo;

/// Runs the level scene. It makes the level and its squad, starts or resumes the stored state of the run,
/// brings back a squad that was wiped out, and leads from the level's end through its windows to the next
/// scene. It throws when the level's template is missing or no squad controller serves its type.
class LevelManager : public Singleton<LevelManager> {
 public:
  /// Real seconds.
  static constexpr float DELAY_FOR_SHOW_BANNER = 1.5f;
  static constexpr std::string_view GAME_SCENE_NAME = "SampleScene";
  static constexpr std::string_view MENU_SCENE_NAME = "SquadScene";

  /// With whether the level is new, as opposed to resumed. A level that is rebuilt in place raises it again:
  /// whoever holds the level, its base or the squad takes the new ones here.
  static inline GlobalEvent<bool> OnLevelCreated;
  /// As soon as the level is decided, with whether it was won.
  static inline GlobalEvent<bool> OnLevelPrepareEnd;
  /// Only after a win, once its windows are closed.
  static inline GlobalEvent<bool> OnLevelEnded;

  // ---- The state of the run, which outlives the scene. Whoever changes it saves it.
  static LevelSavedInfo& CurrentLevelSavedInfo() { return *currentLevelSavedInfo; }
  static void SaveCurrentLevelInfo();
  static void SaveLevelInfo(LevelSavedInfo info);
  static void ClearLevelSavedInfo() { SaveLevelInfo({}); }
  /// Adds one to a counter and saves: `Count(&LevelSavedInfo::reviveCount)`.
  static void Count(int LevelSavedInfo::*counter);
  /// The stored state if it belongs to that level, and otherwise a fresh one.
  static LevelSavedInfo GetLevelSavedInfo(const std::string& levelName, bool& isNewLevel);
  static void SetLevelIndex(int index);
  /// The Money and the Gold that this run has brought.
  static std::vector<CurrencyValue> GetEarnedCurrencies();

  /// Null outside a level. Unlike `Instance`, it never makes a manager.
  static SaveBaseLevel* RunningLevel() { return IsInstanceExist() ? Instance().currentLevel.Get() : nullptr; }
  SaveBaseLevel& CurrentLevel() const { return *currentLevel; }
  Vec3 CurrentCheckPointPosition() const;

  void CreateLevel(bool shouldLandFromHelicopter);
  /// Records the balances that leaving the level rolls back to.
  void UpdateWaveCurrency();
  void StartRespawnSequence();

  // ---- Leaving
  /// Gives the run up.
  void GoHome();
  void ChangeLevel(bool shouldIncreaseLevel, bool shouldLoadMenuScene);
  /// Zooms out, and calls back when the screen should be covered.
  void LoadMapAnimation(Callback<> callback);
  /// At once, with no transition.
  void LoadMenuScene();
  void AddLevelRankPoints();

  game::DefendUnitsDamageController& DefendUnitsDamageController() const {
    return *defendUnitsDamageController;
  }
  const LevelZoomInfo& DefaultLevelZoomInfo() const { return defaultLevelZoomInfo; }
  float WinDanceDuration() const { return winDanceDuration; }
  float WinDanceBreakDuration() const { return winDanceBreakDuration; }
  float DelayToShowWinAnimation() const { return delayToShowWinAnimation; }
  float EndWaveInterstitialDelay() const { return endWaveInterstitialDelay; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void WhenPaused(bool isPaused) override;
  void WhenQuitting() override { SaveCurrentLevelInfo(); }

 private:
  // LevelManager.cpp
  void CreateSquadController();
  void StartNewLevelState();
  void RefreshWaveCurrency();
  void LandSquad(Vec3 helicopterPosition);
  void CountTowerUpgrades();
  void PlayerController_OnAllDied();
  void ClearField();
  RunningLevelInfo DescribeLevel() const;

  // LevelManagerEnding.cpp
  void ListenToReviveWindow();
  void CurrentLevel_OnLevelEnded(bool isWin, bool isWithDelay);
  void RecordWin();
  void RecordLoss();
  void ShowWinWindow();
  void ShowReviveWindow();
  void ShowRankWindow(Callback<> whenHidden);
  void ReviveWindow_OnRevive();
  void ReviveWindow_OnReviveRejected();
  void LeaveLevel(bool shouldIncreaseLevel, bool shouldLoadMenuScene);

  static inline Global<LevelSavedInfo> currentLevelSavedInfo;

  Ref<CameraController> cameraController;
  /// Templates: the first that serves the level's type is used.
  std::vector<Ref<PlayerController>> playerControllers;
  Ref<LevelTimingController> levelTimingController;
  Ref<game::DefendUnitsDamageController> defendUnitsDamageController;
  Ref<SceneObject> playersRoot;
  // Seconds.
  float endWinLevelDelay = 10;
  float reviveStartDelay = 1.5f;
  float delayToShowReviveScreen = 5;
  float delayToShowWinAnimation = 3;
  float endWaveInterstitialDelay = 2.5f;
  float winDanceDuration = 3;
  float winDanceBreakDuration = 3;
  float delayToShowRankWindow = 0;
  /// From this level index on, the player is asked for a rating.
  int rateUsWindowLevel = 1;
  /// Below this level index a level is rebuilt in place and not by loading the scene again.
  int showMapLevelIndex = 1;
  bool isTestLevel = false;
  std::string testLevel;
  LevelZoomInfo defaultLevelZoomInfo;

  Ref<SaveBaseLevel> currentLevel;
  Ref<PlayerController> playerController;
  /// The state of a lost run, while the revive is on offer.
  LevelSavedInfo tempLeveSavedInfo;
  ForwardTimer gameplayTimer;
  ForwardTimer outOfWaveGameplayTimer;
  Tween mapTransitionDelay;

  STEELHOLD_FIELDS(LevelManager, Singleton, cameraController, playerControllers, levelTimingController,
                   defendUnitsDamageController, playersRoot, endWinLevelDelay, reviveStartDelay,
                   delayToShowReviveScreen, delayToShowWinAnimation, endWaveInterstitialDelay,
                   winDanceDuration, winDanceBreakDuration, delayToShowRankWindow, rateUsWindowLevel,
                   showMapLevelIndex, isTestLevel, testLevel, defaultLevelZoomInfo)
};

}  // namespace game
