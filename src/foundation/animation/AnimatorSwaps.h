#pragma once

// Components that swap the clips of an `Animator`, which is the first at or below their object unless set.

#include "foundation/Prelude.h"

namespace engine {
class AnimationClip;
class Animator;
class ClipSet;
}  // namespace engine

namespace game {

/// Swaps single clips. Content calls its operations `Replace` and `UnReplace`.
class AnimationClipReplacer : public Component {
 public:
  void Replace();
  /// Brings back the controller's own clips.
  void UnReplace();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<Animator> animator;
  OrderedMap<Ref<AnimationClip>, Ref<AnimationClip>> replacedAnimations;

  STEELHOLD_FIELDS(AnimationClipReplacer, Component, animator, replacedAnimations)
};

/// Swaps between a whole set of clips and those that the animator had when this was created.
class AnimatorOverrider : public Component {
 public:
  void ReplaceAnimations(bool isOverrided);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<Animator> animator;
  Ref<ClipSet> animatorOverrideController;

  Ref<ClipSet> defaultAnimatorOverrideController;

  STEELHOLD_FIELDS(AnimatorOverrider, Component, animator, animatorOverrideController)
};

}  // namespace game
