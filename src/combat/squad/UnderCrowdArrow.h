#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace game {

class BaseUnit;
class PointToFollow;

/// An arrow on the ground beside the squad that points at the main base while that is under attack and out
/// of sight. It is part of the squad controller's template.
class UnderCrowdArrow : public Component {
 public:
  void Initialize(PointToFollow& leader, BaseUnit& gameBase);
  /// Keeps the arrow clear of a squad of that size.
  void ChangeOffset(int playersInCrowd);
  bool IsShown() const { return isShown; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;
  void AfterFrame() override;

 private:
  void Base_OnTakeDamage() { currentTimeToHide = delayForHideArrow; }
  void TryShow();
  void TryHide();
  Tween GrowTo(float scale);

  Ref<SceneObject> arrow;
  AnimationInfo showHideAnimationInfo;
  /// By the number of living members. The last entry serves every number that is not listed.
  OrderedMap<int, float> localZOffsets;
  float delayForHideArrow = 3;

  /// The arrow is wanted while this is above 0.
  float currentTimeToHide = 0;
  Ref<PointToFollow> pointToFollow;
  Ref<BaseUnit> inGameBase;
  bool isShown = false;
  Tween scaleTween;

  STEELHOLD_FIELDS(UnderCrowdArrow, Component, arrow, showHideAnimationInfo, localZOffsets, delayForHideArrow)
};

}  // namespace game
