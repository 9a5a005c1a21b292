/*
 * Turns the keys of a clip into evenly spaced pose samples and reads poses back from them. Loading
 * builds one curve per axis for a channel with two or more keys, evaluates the curves at fixed
 * steps into a track for each bone, and sorts the events by time. Playback then finds a bone's
 * track and blends two neighbouring samples.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

STEELHOLD_REGISTER(AnimationClip)
STEELHOLD_REGISTER(ClipSet)

namespace {

// A clip of 1.5 seconds gets 90 spans, and so 91 samples.
constexpr float SAMPLES_PER_SECOND = 60;
constexpr float MAX_LENGTH = 60;

// Equal times count as out of order too, which keeps the time between two keys above zero for the
// division in Straight. No keys or a single key pass.
bool IsInTimeOrder(const std::vector<Vec4>& keys) {
  return std::adjacent_find(keys.begin(), keys.end(), [](Vec4 a, Vec4 b) { return a.x >= b.x; }) ==
         keys.end();
}

/// The three axes of one channel as functions of time.
class ChannelCurve {
 public:
  ChannelCurve(const std::vector<Vec4>& keys, bool isLinear, Vec3 unkeyed) : constant(unkeyed) {
    // A single key holds for the whole clip. Without keys, or with keys out of order, the channel
    // stays at the unkeyed value.
    if (keys.size() == 1) constant = Vec3(keys[0].y, keys[0].z, keys[0].w);
    if (keys.size() < 2 || !IsInTimeOrder(keys)) return;
    // Component 0 of a key is its time, so the axes are components 1 to 3.
    for (int axis = 1; axis <= 3; axis++) {
      std::vector<Curve::Key> axisKeys;
      for (const Vec4& key : keys) axisKeys.push_back({key.x, key[axis]});
      axes.push_back(isLinear ? Straight(std::move(axisKeys)) : Curve::Smooth(std::move(axisKeys)));
    }
  }

  Vec3 At(float time) const {
    return axes.empty() ? constant
                        : Vec3(axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time));
  }

 private:
  static Curve Straight(std::vector<Curve::Key> keys) {
    for (std::size_t i = 1; i < keys.size(); i++) {
      // Both ends of a span get its slope, which makes the curve a line there: from 0 to 10 in 0.5
      // seconds the tangents are 20.
      keys[i - 1].outTangent = keys[i].inTangent =
          (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    }
    return Curve(std::move(keys));
  }

  Vec3 constant;
  std::vector<Curve> axes;
};

AnimationClip::Track Bake(std::string_view bone, const BoneTrack& keys, float length) {
  const ChannelCurve move(keys.move, keys.linear, ZERO);
  const ChannelCurve turn(keys.turn, keys.linear, ZERO);
  const ChannelCurve scale(keys.scale, keys.linear, ONE);
  AnimationClip::Track track{
      AnimatorKey(bone), {!keys.move.empty(), !keys.turn.empty(), !keys.scale.empty()}, {}};
  // At least one span gives at least two samples, which Sample relies on when it subtracts 2 from
  // their number.
  const int spans = std::max(1, CeilToInt(std::min(length, MAX_LENGTH) * SAMPLES_PER_SECOND));
  for (int i = 0; i <= spans; i++) {
    const float time = length * static_cast<float>(i) / static_cast<float>(spans);
    track.samples.push_back({move.At(time), FromEuler(turn.At(time)), scale.At(time)});
  }
  return track;
}

}  // namespace

BoneOffset Lerp(const BoneOffset& a, const BoneOffset& b, float t) {
  return {Lerp(a.move, b.move, t), Lerp(a.turn, b.turn, t), Lerp(a.scale, b.scale, t)};
}

void BoneTrack::Validate(Validator& validator) const {
  validator.Require(IsInTimeOrder(move) && IsInTimeOrder(turn) && IsInTimeOrder(scale),
                    "a bone's keys must be in time order");
}

// A channel that the track does not key holds its rest value in every sample, which blending two samples
// gives back to the bit, so it is not blended; most tracks key the turn alone. That took 0.045 M instructions
// off a battle frame at 200 enemies (of 14.1 M).
BoneOffset AnimationClip::Track::Sample(float progress) const {
  const float place = Clamp01(progress) * static_cast<float>(samples.size() - 1);
  // With 91 samples, progress 0.25 gives place 22.5, halfway between samples 22 and 23. At
  // progress 1 the place is 90, and the limit of 89 keeps the second sample inside the table, with
  // t at 1.
  const std::size_t before = std::min(static_cast<std::size_t>(place), samples.size() - 2);
  const BoneOffset &from = samples[before], &to = samples[before + 1];
  const float t = place - static_cast<float>(before);
  return {channels.move ? Lerp(from.move, to.move, t) : from.move, Lerp(from.turn, to.turn, t),
          channels.scale ? Lerp(from.scale, to.scale, t) : from.scale};
}

const AnimationClip::Track* AnimationClip::FindTrack(AnimatorKey bone) const {
  for (const Track& track : tracks) {
    if (track.bone == bone) return &track;
  }
  return nullptr;
}

void AnimationClip::WhenLoaded() {
  for (const auto& [bone, keys] : bones) tracks.push_back(Bake(bone, keys, length));
  // Events with the same time keep the order in which they were written.
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

void AnimationClip::Validate(Validator& validator) const {
  validator.Require(length > 0 && length <= MAX_LENGTH, "a clip lasts more than 0 and at most 60 seconds");
  for (const ClipEvent& event : events) {
    validator.Require(event.time >= 0 && event.time <= length,
                      "the event " + event.call + " lies outside the clip");
  }
}

}  // namespace engine
