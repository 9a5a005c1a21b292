/*
 * Shows the current tutorial step's text on a panel and keeps that out of the way. It listens to
 * the static events of `LevelTutorialController`: a started step sets the text, places the panel
 * and shows it, and a completed one hides it. The wave announcer also hides it, until its first
 * announcement has gone. The object turns itself off when there is no tutorial to show.
 */
#include "meta/tutorial/LevelTutorialUiController.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/hud/WaveStateAnnouncer.h"
#include "level/run/LevelManager.h"
#include "meta/tutorial/LevelTutorialController.h"

namespace game {

STEELHOLD_REGISTER(LevelTutorialUiController)

void LevelTutorialUiController::Validate(Validator& validator) const {
  validator.Require(textLabel && showHideTextAnimation && panel,
                    "the tutorial's panel needs its textLabel, showHideTextAnimation and panel");
}

void LevelTutorialUiController::WhenCreated() {
  if (LevelTutorialController::IsTutorialCompleted()) return Object().SetActive(false);

  // Copied before any step can move the panel, since `PlaceFor` returns to this placement.
  ownPlace = PlacementOf(*panel);
  LevelTutorialController::OnStateStarted.Subscribe(this, [this](BaseState& state) {
    textLabel->SetText(state.TutorialText());
    PlaceFor(state);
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

// Decided once as the step starts: a panel that followed the goal about would be hard to read.
void LevelTutorialUiController::PlaceFor(const BaseState& state) {
  const std::optional<Vec3> goal = state.MainPurposePosition();
  // With a `lowGoalHeight` of 0.3, a goal at viewport height 0.2 raises the panel and one at 0.5
  // doesn't. The checks before it guard the later ones: without a raised place, a goal or a
  // camera, the panel takes its own place.
  const bool isGoalLow =
      raisedPlace && goal && CameraController::IsInstanceExist() &&
      CameraController::Instance().MainCamera().WorldToViewportPoint(*goal).y < lowGoalHeight;
  const Placement place = isGoalLow ? PlacementOf(*raisedPlace) : ownPlace;
  // The anchored position is relative to the anchors and the pivot, so all of them have to come
  // from the same placement. They are set for every step, which also undoes the raise of an
  // earlier one.
  panel->SetAnchors(place.anchorMin, place.anchorMax);
  panel->SetPivot(place.pivot);
  panel->SetAnchoredPosition(place.anchoredPosition);
}

// Returns values and not a link to the rect, so moving the panel later doesn't alter a stored
// placement.
LevelTutorialUiController::Placement LevelTutorialUiController::PlacementOf(const RectTransform& rect) {
  return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition()};
}

// Serves the first announcement only. Both subscriptions end here, so later announcements neither
// hide the panel nor bring back an old text.
void LevelTutorialUiController::WaveStateAnnouncer_OnAnnouncerHided() {
  showHideTextAnimation->Show();
  WaveStateAnnouncer::OnAnnouncerStartShow.Unsubscribe(this);
  WaveStateAnnouncer::OnAnnouncerHided.Unsubscribe(this);
}

}  // namespace game
