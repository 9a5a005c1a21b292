#include "meta/tutorial/LevelTutorialUiController.h"

#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/hud/WaveStateAnnouncer.h"
#include "level/run/LevelManager.h"
#include "meta/tutorial/LevelTutorialController.h"

namespace game {

STEELHOLD_REGISTER(LevelTutorialUiController)

void LevelTutorialUiController::Validate(Validator& validator) const {
  validator.Require(textLabel && showHideTextAnimation,
                    "the tutorial's panel needs its textLabel and showHideTextAnimation");
}

void LevelTutorialUiController::WhenCreated() {
  if (LevelTutorialController::IsTutorialCompleted()) return Object().SetActive(false);

  LevelTutorialController::OnStateStarted.Subscribe(this, [this](BaseState& state) {
    textLabel->SetText(state.TutorialText());
    showHideTextAnimation->Show();
  });
  LevelTutorialController::OnStateCompleted.Subscribe(this, &LevelTutorialUiController::Hide);
  WaveStateAnnouncer::OnAnnouncerStartShow.Subscribe(this, &LevelTutorialUiController::Hide);
  WaveStateAnnouncer::OnAnnouncerHided.Subscribe(
      this, &LevelTutorialUiController::WaveStateAnnouncer_OnAnnouncerHided);
  // A level that is rebuilt in place keeps this scene, but has no tutorial any more.
  LevelManager::OnLevelPrepareEnd.Subscribe(this, [this] { Object().SetActive(false); });
}

void LevelTutorialUiController::Hide() { showHideTextAnimation->Hide(); }

void LevelTutorialUiController::WaveStateAnnouncer_OnAnnouncerHided() {
  showHideTextAnimation->Show();
  WaveStateAnnouncer::OnAnnouncerStartShow.Unsubscribe(this);
  WaveStateAnnouncer::OnAnnouncerHided.Unsubscribe(this);
}

}  // namespace game
