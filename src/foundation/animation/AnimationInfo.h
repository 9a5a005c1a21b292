#pragma once

#include "foundation/math/MinMax.h"

namespace game {

/// The timing of one step of an animation. Content writes its fields, a duration alone, or
/// `[duration, curve]` or `[duration, curve, delay]`.
///
///     info.Scale(icon, 1).OnComplete(this, &Icon::Shine);
///     info.Setup(FadeTo(label, 0, info.duration), this);
struct AnimationInfo {
  /// Gives the tween this delay, curve and clock, and the id.
  Tween Setup(Tween tween, TweenId id = {}) const;
  /// The same, but the tween dies with the object and has no id.
  Tween Setup(Tween tween, const SceneObject& linkObject) const;

  // The commonest tweens, with this duration and set up.
  Tween Scale(SceneObject& object, Vec3 scale) const { return Setup(ScaleTo(object, scale, duration)); }
  Tween Scale(SceneObject& object, float scale) const { return Scale(object, Vec3(scale)); }
  Tween Move(SceneObject& object, Vec3 position) const { return Setup(MoveTo(object, position, duration)); }
  template <class T, class Write>
  Tween Between(Owner target, T start, std::type_identity_t<T> end, Write write) const {
    return Setup(TweenBetween(target, start, end, duration, std::move(write)));
  }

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
