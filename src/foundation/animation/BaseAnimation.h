#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace game {

class BaseLoopAnimation;

/// Brings its object into view and out of it by animating one property. A step that is switched off does
/// nothing and never calls back, and neither does one that the next step replaces. An immediate step only
/// sets values: a step that is running goes on.
class BaseAnimation : public Component {
 public:
  virtual void Show(bool isImmediately = false, Callback<> callback = {}) = 0;
  virtual void Hide(bool isImmediately = false, Callback<> callback = {}) = 0;
  /// Shows or hides, unless that is how it is already.
  void SetShown(bool isShown);
  /// Hides, and then switches the object off.
  void HideAndDeactivate(SceneObject& object, bool isImmediately = false);
  /// Ends the running step where it is, or at its end and with its callbacks.
  virtual void Stop(bool isNeedComplete = false);
  /// Takes the running step to its end.
  virtual void Complete(bool isWithCallback = false);
  /// Shows, then hides at once.
  virtual void Play();

  /// True from the start of a show to the start of the next hide; false at first, whatever the look.
  bool IsShow() const { return isShow; }

  // In seconds, 0 for a step that is off. A random delay is not counted.
  float ShowTime() const { return useShow ? ShowDelay() + showUiAnimationInfo.duration : 0; }
  float ShowDelay() const { return useShow ? showUiAnimationInfo.delay : 0; }
  float HideTime() const { return useHide ? HideDelay() + HideUiAnimationInfo().duration : 0; }
  float HideDelay() const { return useHide ? HideUiAnimationInfo().delay : 0; }

  const AnimationInfo& ShowUiAnimationInfo() const { return showUiAnimationInfo; }
  const AnimationInfo& HideUiAnimationInfo() const {
    return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo;
  }
  void AddDelay(float addedDelay) { showUiAnimationInfo.delay += addedDelay; }
  void ChangeShowAnimationDuration(float newDuration) { showUiAnimationInfo.duration = newDuration; }
  /// While the hide uses the show's settings, this changes both.
  void ChangeHideAnimationDuration(float newDuration);

  void TryStartLoopAnimations();
  void TryStopLoopAnimations();

 protected:
  void WhenCreated() override;

  /// Makes the tween the running step, in place of any other.
  void SetInfo(Tween tween, const AnimationInfo& info);
  /// What ends a show: the loop animations start, then the caller hears.
  Callback<> AfterShow(Callback<> callback);

  bool shouldControlLoopAnimations = true;
  bool useShow = true;
  AnimationInfo showUiAnimationInfo;
  bool useHide = true;
  /// Whether the hide uses the show's settings.
  bool useAsShow = false;
  AnimationInfo hideUiAnimationInfo;
  bool isShow = false;

 private:
  Tween activeTween;
  std::vector<Ref<BaseLoopAnimation>> loopAnimations;

  STEELHOLD_FIELDS(BaseAnimation, Component, shouldControlLoopAnimations, useShow, showUiAnimationInfo,
                   useHide, useAsShow, hideUiAnimationInfo)
};

/// Runs a whole list of animations together.
class BaseAnimationExtensions {
 public:
  using List = std::vector<Ref<BaseAnimation>>;

  /// The callback goes to the first of the longest, so an empty list never calls back.
  static void Show(const List& animations, bool isImmediately = false, Callback<> callback = {});
  /// Calls back after the longest hide, in game time, and returns that wait. `waitId` tags the wait, for a
  /// caller that may have to kill it.
  static float Hide(const List& animations, bool isImmediately = false, Callback<> callback = {},
                    TweenId waitId = {});
  static void Play(const List& animations);
};

}  // namespace game
