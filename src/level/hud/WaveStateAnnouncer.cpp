/*
 * Turns the events of waves into a banner, sounds and a countdown. When a wave starts, the
 * announcer sets its picture and text and plays its animation in and out, with one event raised
 * before and one after, while the timer hides. Each change of the time left brings the timer up if
 * it is hidden, and rewrites its text.
 */
#include "level/hud/WaveStateAnnouncer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"
#include "level/run/LevelManager.h"
#include "level/waves/WaveController.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(WaveStateAnnouncer)
STEELHOLD_REGISTER(WaveTimer)

void WaveStateAnnouncer::Validate(Validator& validator) const {
  validator.Require(showHideNewAnnouncersAnimation && newAnnouncersImage && waveText,
                    "it needs its animation, image and text");
  validator.Require(!waveNewSpriteByNumber.empty() && bossWaveNewSprite,
                    "it needs a picture for waves and one for bosses");
}

void WaveStateAnnouncer::WhenCreated() {
  WaveController::OnWaveStartSpawn.Subscribe(this, &WaveStateAnnouncer::Announce);
  WaveController::OnWaveCompleted.Subscribe(this, [] { SoundManager::Instance().Play("battle/wave_clear"); });
  LevelManager::OnLevelPrepareEnd.Subscribe(this, [](bool isWin) {
    // A won level gets the sound of a completed wave; a lost one gets none here.
    if (isWin) SoundManager::Instance().Play("battle/wave_clear");
  });
}

void WaveStateAnnouncer::Announce(bool isBoss, int waveIndex) {
  OnAnnouncerStartShow.Raise();
  SoundManager::Instance().Play("battle/wave_start");
  // Indices count from 0, but the pictures' keys and the text count from 1: index 0 is wave 1.
  const int number = waveIndex + 1;
  // A number without a picture of its own takes the last entry's: with entries for 1 to 3 in
  // order, wave 5 gets that of 3. `Validate` demands at least one entry, which `back()` relies on.
  newAnnouncersImage->SetSprite(
      isBoss ? bossWaveNewSprite
             : waveNewSpriteByNumber.ValueOr(number, waveNewSpriteByNumber.Entries().back().second));
  waveText->SetText(
      ZorbelController::GetLocalizedString(isBoss ? "gamewindow_bosswave" : "gamewindow_wave", {number}));
  // Handed to the hide, not to the show, so the event is raised only after the banner has come and
  // gone.
  const Callback<> whenHidden(this, [] { OnAnnouncerHided.Raise(); });
  showHideNewAnnouncersAnimation->Show(
      false, {this, [this, whenHidden] { showHideNewAnnouncersAnimation->Hide(false, whenHidden); }});
}

void WaveTimer::Validate(Validator& validator) const {
  validator.Require(timerText && showHideAnimation, "it needs its text and its animation");
}

void WaveTimer::WhenCreated() {
  WaveController::OnTimeToSpawnWaveChanged.Subscribe(
      this, [this](float lostTime, float /*delayToShow*/) { ShowTime(lostTime); });
  WaveController::OnWaveStartSpawn.Subscribe(this, [this] { Hide(false); });
}

void WaveTimer::ShowTime(float lostTime) {
  // Time changes arrive again and again during one wait. Only the first after a `Hide` switches
  // the object on and animates it; the others just change the text.
  if (!std::exchange(isStartedToShow, true)) {
    Object().SetActive(true);
    showHideAnimation->Show();
  }
  timerText->SetText(ZorbelController::GetLocalizedString(TIMER_TEXT_KEY, {RoundToInt(lostTime)}));
}

void WaveTimer::Hide(bool isImmediately) {
  // Cleared at once, not when the animation ends, so the next `ShowTime` brings the timer back
  // even if it is still hiding.
  isStartedToShow = false;
  showHideAnimation->HideAndDeactivate(Object(), isImmediately);
}

}  // namespace game
