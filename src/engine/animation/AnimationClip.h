#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/scene/Reflected.h"

namespace engine {

/// How far a bone is from its rest pose, in the bone's own axes.
struct BoneOffset {
  Vec3 move = ZERO;
  Quat turn = NO_ROTATION;
  Vec3 scale = ONE;
};

BoneOffset Lerp(const BoneOffset& a, const BoneOffset& b, float t);

/// Which parts of a bone's pose something writes.
struct BoneChannels {
  bool move = false, turn = false, scale = false;
};

/// The keys of one bone, each `[seconds, x, y, z]`. Motion eases through them without overshooting.
struct BoneTrack {
  void Validate(Validator& validator) const;

  std::vector<Vec4> move;
  /// Euler degrees, which may run past a full turn.
  std::vector<Vec4> turn;
  std::vector<Vec4> scale;
  /// Straight lines between the keys, for what spins evenly.
  bool linear = false;

  STEELHOLD_RECORD(BoneTrack, move, turn, scale, linear)
};

/// A moment in a clip at which the `Operation` named `call` runs, on the animator's object or the nearest
/// one above it that has it.
struct ClipEvent {
  float time = 0;
  std::string call;
  /// For listeners of `Animator::OnClipEvent`.
  int argument = 0;

  STEELHOLD_RECORD(ClipEvent, time, call, argument)
};

/// A keyed motion of named bones, from content/animations/. It is sampled into a table when loaded, so
/// playing it evaluates no curve. The bone "." is the animator's own object.
class AnimationClip : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "animations";

  struct Track {
    /// `progress` runs 0..1 over the clip.
    BoneOffset Sample(float progress) const;

    AnimatorKey bone;
    BoneChannels channels;
    std::vector<BoneOffset> samples;
  };

  float Length() const { return length; }
  bool IsLooping() const { return loop; }
  const std::vector<Track>& Tracks() const { return tracks; }
  /// Null when the clip leaves that bone alone.
  const Track* FindTrack(AnimatorKey bone) const;
  /// In time order.
  const std::vector<ClipEvent>& Events() const { return events; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  float length = 1;  // seconds
  bool loop = false;
  OrderedMap<std::string, BoneTrack> bones;
  std::vector<ClipEvent> events;

  std::vector<Track> tracks;

  STEELHOLD_FIELDS(AnimationClip, Asset, length, loop, bones, events)
};

/// Clips that an animator plays in place of its controller's own, such as those of a flying soldier.
class ClipSet : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "animations";

  using Replacements = OrderedMap<Ref<AnimationClip>, Ref<AnimationClip>>;

  const Replacements& Clips() const { return clips; }

 private:
  Replacements clips;

  STEELHOLD_FIELDS(ClipSet, Asset, clips)
};

}  // namespace engine
