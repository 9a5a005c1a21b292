/*
 * Shows earned stars over a row of empty slots. `Show` switches the row on with its slots, and
 * `ShowStar` then adds one star per level; the second last star can slide the row aside to open
 * the final slot. `isShown` settles whether the object stays active when creation or a hiding
 * animation ends after a call to `Show`.
 */
#include "battlefield/places/UpgradedUnitStarsComponent.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/ShowHideAnimations.h"

namespace game {

STEELHOLD_REGISTER(UpgradedUnitStarsComponent)

void UpgradedUnitStarsComponent::Validate(Validator& validator) const {
  validator.Require(StarsCount() > 0 && StarsCount() == std::ssize(backgroundStarsAnimations),
                    "the row needs stars, and a slot for each");
}

void UpgradedUnitStarsComponent::WhenCreated() {
  // A tower can be restored before its place is first switched on.
  if (!isShown) Object().SetActive(false);
}

void UpgradedUnitStarsComponent::Show() {
  isShown = true;
  Object().SetActive(true);
  // With 4 stars this shows slots 0 to 2; slot 3 waits for `MakeRoomForLastStar`.
  for (int i = 0; i + 1 < StarsCount(); i++) backgroundStarsAnimations[i]->Show();
}

void UpgradedUnitStarsComponent::ShowStar(int index) {
  // The last slot is switched off only when the star's animation has finished, so it stays visible
  // until it is covered.
  foregroundStarsAnimations.at(index)->Show(false, {this, [this, index] {
                                                      if (index + 1 == StarsCount()) HideLastSlot();
                                                    }});
  // With 4 stars, star 2 triggers this, one step before the last.
  if (isExclusiveLastStar && index + 2 == StarsCount()) MakeRoomForLastStar();
}

void UpgradedUnitStarsComponent::HideLastSlot() {
  if (exclusiveStarBackgroundSpriteRenderer) exclusiveStarBackgroundSpriteRenderer->SetEnabled(false);
}

void UpgradedUnitStarsComponent::MakeRoomForLastStar() {
  // A rebuilt tower shows its last star again.
  if (std::exchange(hasMadeRoom, true)) return;
  // The target is relative to the current position, so a second run would move the row further.
  const Vec3 aside = Object().Position() - Object().Right() * moveAmplitude;
  moveStarsAnimationInfo.Move(Object(), aside).LinkTo(Object()).OnComplete(this, [this] {
    backgroundStarsAnimations.back()->Show();
  });
}

void UpgradedUnitStarsComponent::Hide() {
  isShown = false;
  const BaseAnimationExtensions::List slots(backgroundStarsAnimations.begin(),
                                            backgroundStarsAnimations.end());
  // Reads `isShown` at the end instead of passing false: a `Show` during the animation keeps the
  // row active.
  BaseAnimationExtensions::Hide(slots, false, {this, [this] { Object().SetActive(isShown); }});
}

SceneObject& UpgradedUnitStarsComponent::GetStarTransform(int index) const {
  return foregroundStarsAnimations.at(index)->Object();
}

}  // namespace game
