/*
 * Changes the clips an animator plays, either one by one from a map or as a whole set. Both
 * components look for an animator when loaded if none is set, and validation requires one, so the
 * swaps use it without a check.
 */
#include "foundation/animation/AnimatorSwaps.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace game {
namespace {

const Operation REPLACE("Replace", &AnimationClipReplacer::Replace);
const Operation UN_REPLACE("UnReplace", &AnimationClipReplacer::UnReplace);

}  // namespace

STEELHOLD_REGISTER(AnimationClipReplacer)

void AnimationClipReplacer::Replace() {
  for (const auto& [original, replacement] : replacedAnimations) animator->ReplaceClip(original, replacement);
}

void AnimationClipReplacer::UnReplace() {
  // A null replacement undoes the swap of that original; clips outside the map are not touched.
  for (const auto& [original, replacement] : replacedAnimations) animator->ReplaceClip(original, nullptr);
}

void AnimationClipReplacer::WhenLoaded() {
  if (!animator) animator = GetComponentInChildren<Animator>(Search::All);
}

void AnimationClipReplacer::Validate(Validator& validator) const {
  validator.Require(animator, "it has no animator");
}

STEELHOLD_REGISTER(AnimatorOverrider)

void AnimatorOverrider::ReplaceAnimations(bool isOverrided) {
  animator->SetClipSet(isOverrided ? animatorOverrideController : defaultAnimatorOverrideController);
}

void AnimatorOverrider::WhenLoaded() {
  if (!animator) animator = GetComponentInChildren<Animator>(Search::All);
}

void AnimatorOverrider::Validate(Validator& validator) const {
  validator.Require(animator && animatorOverrideController,
                    "it needs an animator and an animatorOverrideController");
}

// Taken once, before any swap can be undone: `ReplaceAnimations(false)` goes back to this set,
// whatever the animator was given later.
void AnimatorOverrider::WhenCreated() { defaultAnimatorOverrideController = animator->GetClipSet(); }

}  // namespace game
