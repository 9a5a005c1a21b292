/*
 * Shows and hides a parachute through its animations, and reports when it enters or leaves the
 * camera bounds.
 */
#include "combat/units/Parashute.h"

#include "engine/physics/Collider.h"
#include "foundation/animation/BaseAnimation.h"

namespace game {

STEELHOLD_REGISTER(Parashute)

void Parashute::Show() {
  for (const auto& animation : parachuteHideAnimations) {
    // Ends a hide that may still be running.
    animation->Stop();
    animation->Show(true);
  }
  if (mainCollider) mainCollider->SetEnabled(true);
  Object().SetActive(true);
  Object().SetLocalScale(characterLocalScale);
  Object().SetLocalPosition(localPosition);
}

void Parashute::Hide(Callback<> callback) {
  // The collider goes at once, before the animations have played.
  if (mainCollider) mainCollider->SetEnabled(false);
  BaseAnimationExtensions::Hide(parachuteHideAnimations, false, std::move(callback));
}

void Parashute::SetEntered(bool isInside) {
  // During the event, isEntered still holds the previous value.
  OnCameraBounds.Raise(isInside);
  if (objectForBounds) objectForBounds->SetActive(isInside);
  isEntered = isInside;
}

}  // namespace game
