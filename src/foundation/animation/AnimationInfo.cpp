/*
 * Applies a step's timing to a tween, and expands the short forms of that timing into a map of
 * fields.
 */
#include "foundation/animation/AnimationInfo.h"

namespace game {

Tween AnimationInfo::Setup(Tween tween, TweenId id) const {
  // A random delay is drawn anew at each call, in place of `delay`.
  return tween.SetDelay(isRandomDelay ? minMaxDelay.RandomValue() : delay)
      .SetEase(curve)
      .SetId(id)
      .OnRealTime(isNeedIgnoreTimeScale);
}

Tween AnimationInfo::Setup(Tween tween, const SceneObject& linkObject) const {
  return Setup(tween).LinkTo(linkObject);
}

DataNode AnimationInfo::ExpandData(const DataNode& data) {
  if (data.IsScalar()) return data.MakeMap({{"duration", data}});
  if (!data.IsList()) return data;
  const std::vector<DataNode>& items = data.Items();
  if (items.size() < 2 || items.size() > 3)
    data.Fail("expected [duration, curve] or [duration, curve, delay]");
  // `[0.3, curve]` leaves `delay` out of the map instead of writing a 0.
  const DataNode fields = data.MakeMap({{"duration", items[0]}, {"curve", items[1]}});
  return items.size() == 3 ? fields.With("delay", items[2]) : fields;
}

}  // namespace game
