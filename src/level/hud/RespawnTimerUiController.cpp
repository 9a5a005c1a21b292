/*
 * Counts down in text and with a draining image. `StartRespawnTime` sets both times and shows the
 * object, `EachFrame` takes off the time passed, and at zero `Hide` plays the animations and
 * switches the object off. A `currentTime` above zero is what marks a running countdown.
 */
#include "level/hud/RespawnTimerUiController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(RespawnTimerUiController)

void RespawnTimerUiController::Validate(Validator& validator) const {
  validator.Require(respawnText && timerImage, "it needs its text and its image");
}

void RespawnTimerUiController::WhenStarted() {
  // A countdown may have been started before this runs, and must then stay visible.
  if (currentTime <= 0) Object().SetActive(false);
}

void RespawnTimerUiController::StartRespawnTime(float time) {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  if (time <= 0 || (level && level->IsLevelEnded())) return;
  currentTime = allTime = time;
  Show();
  UpdateTimerImage();
}

void RespawnTimerUiController::EachFrame() {
  if (currentTime <= 0) return;
  currentTime -= Time::Delta();
  respawnText->SetText(std::to_string(RoundToInt(currentTime)));
  UpdateTimerImage();
  if (currentTime <= 0) Hide();
}

void RespawnTimerUiController::ForceHide() {
  currentTime = 0;
  Hide();
}

void RespawnTimerUiController::Show() {
  // Drops a hide that is still under way, as its end would switch the object off during the new
  // countdown.
  Tweens::Kill(this);
  Object().SetActive(true);
  BaseAnimationExtensions::Show(showHideAnimations);
}

void RespawnTimerUiController::Hide() {
  BaseAnimationExtensions::Hide(showHideAnimations, false, {this, [this] { Object().SetActive(false); }},
                                this);
}

// With 4 of 10 seconds left the image is 0.4 full. `StartRespawnTime` turns away times of zero or
// less, so `allTime` is above zero here.
void RespawnTimerUiController::UpdateTimerImage() { timerImage->SetFillAmount(currentTime / allTime); }

}  // namespace game
