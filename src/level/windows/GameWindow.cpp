/*
 * Runs the controls over a level in play: settings, the start-wave button with its tutorial hand,
 * and the rush button. The start-wave button follows the wave events, showing up after a delay
 * when a wave is completed and going when one starts. While the tutorial is still ahead, the
 * tutorial's states bring it up instead, and the wave events are connected once all of those are
 * completed. Two timers, one started by the other, drive the button and the hand, so hiding has to
 * stop both.
 */
#include "level/windows/GameWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/rush/AutoRushModeService.h"
#include "level/rush/StartRushModeButton.h"
#include "level/waves/WaveController.h"
#include "level/windows/SettingsWindow.h"
#include "meta/tutorial/LevelTutorialController.h"
#include "meta/tutorial/LevelTutorialStates.h"
#include "shell/windows/RateUsWindow.h"

namespace game {

STEELHOLD_REGISTER(GameWindow)

void GameWindow::Validate(Validator& validator) const {
  validator.Require(settingsButton && settingsButtonAnimation,
                    "it needs the settings button and its animation");
  validator.Require(forceSpawnWaveButtonPrefab && forceSpawnWaveButtonRoot && tutorialHandScaleAnimation,
                    "it needs the start-wave button, its root and the hand");
  validator.Require(startRushModeButton, "it needs the rush button");
  validator.Require(wavesBar, "it needs the wave bar");
}

// The exchange stores the current frame and returns the one stored before, so only the first call
// in a frame measures. If the bar is switched on or off after that call, the result changes from
// the next frame on.
std::optional<float> GameWindow::BarsBottom() const {
  // Every price over the field asks each frame: the bar's corners are taken to the screen once a frame.
  if (std::exchange(barsBottomFrame, Time::FrameCount()) != Time::FrameCount()) {
    // Empty while the bar is missing or inactive, so callers can tell that from a bar at height 0.
    barsBottom = wavesBar && wavesBar->Object().IsActive() ? std::optional(wavesBar->ScreenRect().min.y)
                                                           : std::nullopt;
  }
  return barsBottom;
}

void GameWindow::WhenCreated() {
  settingsButton->OnClick.Subscribe(this, &GameWindow::SettingsButton_OnClick);
  RateUsWindow::OnRateUsShown.Subscribe(this, [this] { settingsButtonAnimation->Hide(); });

  // Made before the choice below, since both branches lead to handlers that use it.
  startWaveButton = Instantiate(*forceSpawnWaveButtonPrefab, *forceSpawnWaveButtonRoot);
  startWaveButton->Object().SetName(forceSpawnWaveButtonPrefab->Object().Name());
  startWaveButton->Hide(true);
  startWaveButton->OnClick.Subscribe(this, &GameWindow::StartWaveButton_OnClick);
  // With no tutorial ahead the first wave has no completed one before it, so the button is brought
  // up here directly.
  if (!LevelTutorialController::IsAhead()) {
    ShowStartWaveButton();
    FollowWaves();
  } else {
    FollowTutorial();
  }

  // Stays locked until SetRushButtonShown unlocks it.
  startRushModeButton->Lock();
  startRushModeButton->SetTime(AutoRushModeService::Instance().RushModeDuration());
  startRushModeButton->OnClick.Subscribe(this, &GameWindow::StartRushModeButton_OnClick);
  AutoRushModeService::OnCanShowRushModeButton.Subscribe(this, &GameWindow::SetRushButtonShown);
}

void GameWindow::FollowWaves() {
  WaveController::OnWaveCompleted.Subscribe(this, &GameWindow::ShowStartWaveButton);
  WaveController::OnWaveStartSpawn.Subscribe(this, &GameWindow::HideStartWaveButton);
}

// Points at the button without a delay whenever its state starts. When the tutorial ends it does
// so once more, and from then on the waves decide.
void GameWindow::FollowTutorial() {
  StartButtonState::OnStateStarted.Subscribe(this, &GameWindow::PointAtStartWaveButton);
  LevelTutorialController::OnAllStatesCompleted.Subscribe(this, [this] {
    PointAtStartWaveButton();
    FollowWaves();
  });
}

void GameWindow::ShowStartWaveButton() {
  // Stops a timer that is still waiting, so that calls in quick succession leave only one.
  startWaveButtonTween.Kill();
  startWaveButtonTween = After(delayToShowStartWaveButton, this, [this] {
    startWaveButton->Show();
    tutorialHandTween.Kill();
    // The hand's delay starts when the button appears: with 1 and 5 seconds the hand comes about 6
    // after the call. It runs on real time, so a change of game speed does not stretch or shorten
    // it.
    tutorialHandTween = After(delayToShowTutorial, this, &GameWindow::ShowTutorialHand).OnRealTime();
  });
}

void GameWindow::PointAtStartWaveButton() {
  startWaveButton->Show();
  ShowTutorialHand();
}

void GameWindow::HideStartWaveButton() {
  // Both timers stop before anything is hidden; otherwise one still waiting would bring the button
  // or the hand back during the wave.
  startWaveButtonTween.Kill();
  tutorialHandTween.Kill();
  startWaveButton->Hide();
  HideTutorialHand();
}

void GameWindow::ShowTutorialHand() { tutorialHandScaleAnimation->Show(); }

void GameWindow::HideTutorialHand() { tutorialHandScaleAnimation->Hide(); }

void GameWindow::SetRushButtonShown(bool canShow) {
  // Without a change nothing happens, so OnRushModeButtonShow is raised only when the button
  // really switches.
  if (canShow == startRushModeButton->IsShow()) return;
  if (canShow) {
    startRushModeButton->Unlock();
    startRushModeButton->Show();
  } else {
    startRushModeButton->Lock();
    startRushModeButton->Hide();
  }
  OnRushModeButtonShow.Raise(canShow);
}

void GameWindow::SettingsButton_OnClick() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  // Once the running level has ended the settings stay closed; with no level running they still
  // open.
  if (!level || !level->IsLevelEnded()) SettingsWindow::Open(false);
}

void GameWindow::StartWaveButton_OnClick() {
  LevelManager::Instance().CurrentLevel().WaveController().ForceStartWave();
  OnStartWaveButtonClick.Raise();
  // Also needed because, until the tutorial is completed, no wave event is connected to hide the
  // button.
  HideStartWaveButton();
}

void GameWindow::StartRushModeButton_OnClick() {
  // Hiding is left to the callback, which goes through SetRushButtonShown so that the lock and the
  // event follow too.
  startRushModeButton->Pressed({this, [this] { SetRushButtonShown(false); }},
                               AutoRushModeService::Instance().RushModeDuration());
}

}  // namespace game
