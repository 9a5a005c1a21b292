#pragma once

#include "foundation/math/MinMax.h"

namespace game {

/// The timing of one step of an animation. Content writes its fields, a duration alone, or
/// `[duration, curve]` or `[duration, curve, delay]`.
///
///     info.Setup(ScaleTo(icon, 1, info.duration), this).OnComplete(this, &Icon::Shine);
struct AnimationInfo {
  /// Gives the tween this delay, curve and clock, and the id.
  Tween Setup(Tween tween, TweenId id = {}) const;
  /// The same, but the tween dies with the object and has no id.
  Tween Setup(Tween tween, const SceneObject& linkObject) const;

  static DataNode ExpandData(const DataNode& data);

  /// Whether each tween draws its delay from `minMaxDelay`.
  bool isRandomDelay = false;
  MinMaxValue minMaxDelay;
  float delay = 0;
  float duration = 0.2f;
  Curve curve = Ease::Linear;
  bool isNeedIgnoreTimeScale = false;

  STEELHOLD_RECORD(AnimationInfo, isRandomDelay, minMaxDelay, delay, duration, curve, isNeedIgnoreTimeScale)
};

}  // namespace game
