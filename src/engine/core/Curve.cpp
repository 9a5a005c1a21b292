/*
 * Evaluates a curve either as a named ease or as a cubic Hermite spline through keys. An empty key
 * list selects the ease, so a curve built from no keys acts as Linear. Smooth fills in the
 * tangents and passes the keys on. Keys must already be in ascending time, since nothing here
 * sorts them.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family of eases, in the order of `Ease`. The other two forms are its mirrors.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

// InOutQuad has index 5: 5 / 3 = 1 picks t * t and 5 % 3 = 2 the two-sided form, so t = 0.75 gives
// 1 - 0.25 / 2 = 0.875. The ends return early because some formulas miss them: the exponential
// gives 2^-10 at 0.
float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = EASE_IN[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

Curve Curve::Smooth(std::vector<Key> keys) {
  for (std::size_t i = 0; i < keys.size() && keys.size() > 1; i++) {
    const std::size_t previous = i > 0 ? i - 1 : 0, next = std::min(i, keys.size() - 2);
    const float before = Slope(keys[previous], keys[previous + 1]), after = Slope(keys[next], keys[next + 1]);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. A peak or a dip gets
    // 0, and an end key, whose two slopes are the same one, keeps that slope.
    keys[i].inTangent = keys[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return Eased(ease, time);
  // Negated so that a NaN time returns here too. Past both checks the search finds a key after the
  // first, and the span is above zero.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  const auto to = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  const Key& from = *(to - 1);
  const float span = to->time - from.time, t = (time - from.time) / span, rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * to->value - rest * span * to->inTangent);
}

}  // namespace engine
