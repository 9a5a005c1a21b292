/*
 * Divides the wanted world size by the parent's and gives the result to the scale animations on
 * the same object.
 */
#include "foundation/animation/AnimationWorldScaleController.h"

#include "foundation/animation/LoopAnimations.h"
#include "foundation/animation/ShowHideAnimations.h"

namespace game {

STEELHOLD_REGISTER(AnimationWorldScaleController)

void AnimationWorldScaleController::WhenCreated() {
  const float parentScale = Object().Parent() ? Object().Parent()->WorldScale().x : 1;
  if (parentScale == 0) return;
  // A wanted 1 under a parent of 0.5 gives 2; only the parent's x is read.
  const float factor = neededLossyScale / parentScale;
  if (auto* scale = GetComponent<ScaleAnimation>()) scale->SetEndScale(factor);
  if (auto* pulse = GetComponent<LoopScaleButtonAnimation>()) pulse->SetBeginScale(factor);
}

}  // namespace game
