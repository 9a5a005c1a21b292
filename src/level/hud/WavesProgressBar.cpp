/*
 * Draws the level's waves as a row of paired pieces, a lead-in and the wave itself, and keeps
 * their fills in step with the wave controller. The row is built once from the running level, and
 * after that global events drive it: time to the next wave fills the current lead-in, wave
 * progress fills the current wave piece, and a completed wave moves the index on. A piece only
 * stores the fill it should reach, and its frame update walks the image there. Building has to
 * come before subscribing, because the handlers index into the finished list.
 */
#include "level/hud/WavesProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "meta/tutorial/LevelTutorialController.h"
#include "meta/tutorial/LevelTutorialStates.h"

namespace game {

STEELHOLD_REGISTER(BaseMiniWaveProgressBar)
STEELHOLD_REGISTER(NoMiniWaveProgressBar)
STEELHOLD_REGISTER(MiniWaveProgressBar)
STEELHOLD_REGISTER(WavesProgressBar)

void BaseMiniWaveProgressBar::ChangeProgress(float progress, bool isImmediate) {
  // With a range of its own the piece takes each new value, mapped between the two ends, so it may
  // also move back. Otherwise only a new maximum counts: after 0.6, a report of 0.4 is dropped.
  // The maximum starts at -1 so that a first progress of 0 still gets through and sets up the
  // look.
  if (isCustomStartAndEndFactor) {
    neededFactor = startEndFillAmount.ValueBetween(progress);
  } else if (progress > lastMaxNeededFactor) {
    neededFactor = lastMaxNeededFactor = progress;
  } else {
    return;
  }
  // Without this the new target waits for EachFrame, which at the default speed of 3 takes about a
  // third of a second from empty to full.
  if (isImmediate) ChangeFillAmount(neededFactor);
}

void BaseMiniWaveProgressBar::EachFrame() {
  if (currentFillAmount == neededFactor) return;
  ChangeFillAmount(MoveTowards(currentFillAmount, neededFactor, changeFactorSpeed * Time::Delta()));
}

// Both the immediate path and the frame update end here, so an override sees each change of the
// fill. The stored amount is kept even without an image, since EachFrame compares against it.
void BaseMiniWaveProgressBar::ChangeFillAmount(float newFillAmount) {
  if (progressImage) progressImage->SetFillAmount(newFillAmount);
  currentFillAmount = newFillAmount;
}

void MiniWaveProgressBar::Validate(Validator& validator) const {
  BaseMiniWaveProgressBar::Validate(validator);
  validator.Require(!isNeedShowPercents || (showHidePercentsAnimation && percentsText),
                    "percents need their text and animation");
}

void MiniWaveProgressBar::WhenCreated() {
  if (isNeedShowPercents) showHidePercentsAnimation->Object().SetActive(false);
}

void MiniWaveProgressBar::ChangeFillAmount(float newFillAmount) {
  BaseMiniWaveProgressBar::ChangeFillAmount(newFillAmount);
  // Runs for each step of the fill, including the immediate one made while the row is being built.
  TryBounceImage();
  if (isNeedShowPercents) percentsText->SetText(FillPattern("{0}%", {ToInt(newFillAmount * 100)}));
  if (waitingMark) waitingMark->SetActive(newFillAmount < 1);
  if (beatenMark) beatenMark->SetActive(newFillAmount >= 1);
}

void MiniWaveProgressBar::ShowPercents() {
  TryBounceImage();
  if (!isNeedShowPercents) return;
  // HidePercents leaves the object inactive, so it has to be switched on again before its
  // animation is shown.
  showHidePercentsAnimation->Object().SetActive(true);
  showHidePercentsAnimation->Show();
}

void MiniWaveProgressBar::HidePercents() {
  if (!isNeedShowPercents) return;
  showHidePercentsAnimation->HideAndDeactivate(showHidePercentsAnimation->Object());
}

void MiniWaveProgressBar::TryBounceImage() {
  if (!bounceImage) return;
  // While the fill moves, this is reached each frame, and the old tween must go or two would set
  // the same scale. Each call starts the swell afresh, so the piece settles back to ONE only after
  // a swell has run its full duration undisturbed.
  bounce.Kill();
  bounce = ScaleTo(bounceImage->Object(), bounceScale, bounceAnimationInfo.duration)
               .SetEase(bounceAnimationInfo.curve)
               .OnComplete(this, [this] { bounce = ScaleTo(bounceImage->Object(), ONE, SETTLE_DURATION); });
}

void WavesProgressBar::Validate(Validator& validator) const {
  validator.Require(showHideAnimation && parentTransform, "it needs its animation and parentTransform");
  validator.Require(leftBarBackground && middleBarBackground && rightBarBackground && miniWaveProgressBar &&
                        bossWaveProgressBar,
                    "it needs all five templates");
}

void WavesProgressBar::WhenCreated() {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  if (!level) return;
  // Read before the row is built, because CreateProgressBar uses it to tell beaten waves from
  // those to come.
  currentWaveBarIndex = level->WaveController().NextWaveIndex();
  CreateProgressBar(level->WaveController().WavesCount());
  FollowWaves();
}

void WavesProgressBar::WhenStarted() {
  // With the tutorial ahead, the bar stays unshown until the state for defending the first wave
  // starts.
  if (!LevelTutorialController::IsAhead()) {
    showHideAnimation->Show();
    return;
  }
  LevelTutorialController::OnStateStarted.Subscribe(this, [this](const BaseState& state) {
    if (dynamic_cast<const DefendFirstWaveState*>(&state)) showHideAnimation->Show();
  });
}

void WavesProgressBar::CreateProgressBar(int wavesCount) {
  for (int i = 0; i < wavesCount; i++) {
    // A single wave is not treated as a boss. With three waves the pairs are left and mini, middle
    // and mini, right and boss.
    const bool isBoss = i > 0 && i == wavesCount - 1;
    const auto& laterLeadIn = isBoss ? rightBarBackground : middleBarBackground;
    auto& leadIn = Instantiate(*(i == 0 ? leftBarBackground : laterLeadIn), *parentTransform);
    auto& wave = Instantiate(*(isBoss ? bossWaveProgressBar : miniWaveProgressBar), *parentTransform);
    const float progress = i < currentWaveBarIndex ? 1 : 0;
    leadIn.ChangeProgress(progress, true);
    wave.ChangeProgress(progress, true);
    waveBarInfos.push_back({leadIn, wave});
  }
}

void WavesProgressBar::FollowWaves() {
  WaveController::OnWaveCompleted.Subscribe(this, [this] {
    // The percents belong to the wave that has just ended, so they are hidden before the index
    // moves to the next pair.
    CurrentBars().miniWaveProgressBar->HidePercents();
    currentWaveBarIndex++;
  });
  WaveController::OnWaveStartSpawn.Subscribe(this, [this](bool /*isBossWave*/, int waveIndex) {
    waveBarInfos.at(waveIndex).miniWaveProgressBar->ShowPercents();
  });
  WaveController::OnTimeFactorToNewWaveChanged.Subscribe(
      this, [this](float factor) { CurrentBars().noMiniWaveProgressBar->ChangeProgress(factor); });
  WaveController::OnWaveProgressChanged.Subscribe(
      this, [this](float progress) { CurrentBars().miniWaveProgressBar->ChangeProgress(progress); });
  LevelManager::OnLevelPrepareEnd.Subscribe(this, [this] { showHideAnimation->Hide(); });
}

}  // namespace game
