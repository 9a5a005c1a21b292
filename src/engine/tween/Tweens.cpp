/*
 * Makes tweens for scene objects and plain values, owns them in one list and moves them on by the
 * frame or the physics step. Most builders reduce to a reader, a writer, an end value and a rule
 * for mixing. They end in TweenState::Launch, which lists the tween and returns a handle.
 * PlayFrame advances tweens on real and game time, then sweeps out the dead. Tweens::Step serves
 * the physics clock and skips its walk while a shared flag says no tween needs it. Outside the
 * sweep the list only grows or gains nulls, so a callback may launch tweens during a walk.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

/// In creation order. One that a sequence has taken leaves a null until the frame's sweep.
Global<std::vector<std::unique_ptr<TweenState>>> tweens;

/// False only while no tween in the list plays by the physics step's clock, which spares the steps a look at
/// every tween.
bool mayBeOnStepClock = false;

/// How many tweens ahead of the one visited are fetched, and twice that their own memory.
constexpr std::size_t FETCH_AHEAD = 4;

/// Visits the tweens that are alive now, and none that the visit makes.
template <class Visit>
void ForEachTween(Visit visit) {
  // The tweens lie all over memory, and so do the records of what each dies with: both are asked for a few
  // places ahead, so that they arrive while the earlier ones are visited.
  const std::vector<std::unique_ptr<TweenState>>& all = *tweens;
  // The count is taken once, so tweens appended by a visit wait for the next walk. The list may
  // reallocate meanwhile: indexing through the vector still holds, and the tweens themselves do
  // not move.
  for (std::size_t i = 0, count = all.size(); i < count; i++) {
    if (const TweenState* far = i + 2 * FETCH_AHEAD < count ? all[i + 2 * FETCH_AHEAD].get() : nullptr) {
      for (int line = 0; line < 3; line++) __builtin_prefetch(reinterpret_cast<const char*>(far) + 64 * line);
    }
    // This step reads the tween's own fields, so it comes four visits after the fetch above: at i
    // = 0 tween 8 is fetched and tween 4 is read.
    if (const TweenState* near = i + FETCH_AHEAD < count ? all[i + FETCH_AHEAD].get() : nullptr) {
      near->Identity().FetchAhead();
      near->target.FetchAhead();
      if (near->links.hasFirst) near->links.first.FetchAhead();
    }
    if (TweenState* tween = all[i].get(); tween && tween->IsAlive()) visit(*tween);
  }
}

void Advance(TweenState& tween, float seconds) {
  // When Guarded reports failure the tween is killed, so that it does not run again every frame.
  if (!Guarded(tween.target, [&] { tween.Advance(seconds); })) tween.Kill();
}

void PlayFrame() {
  ForEachTween([](TweenState& tween) {
    if (tween.IsOrphaned()) return tween.Kill();
    // Real time runs on even when the game's delta is zero. Tweens on the physics step's clock get
    // only the orphan check here, and the sweep below.
    if (tween.clock == TweenClock::Real)
      Advance(tween, Time::RealDelta());
    else if (tween.clock == TweenClock::Game && Time::Delta() > 0)
      Advance(tween, Time::Delta());
  });
  // Must wait until the walk is over, as erasing shifts the places that ForEachTween counts by.
  std::erase_if(*tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

const FrameTask PLAY_TWEENS(Phase::Tweens, &PlayFrame);

using Mix = std::function<Vec4(Vec4, Vec4, float)>;

Tween LaunchValue(Owner target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 end,
                  float seconds, Mix mix) {
  auto tween = std::make_unique<ValueTween>();
  tween->target = target.Identity();
  // Checked before the launch, so a tween without a target never enters the list.
  if (tween->target.IsEmpty()) ThrowAbsent({});
  tween->read = std::move(read);
  tween->write = std::move(write);
  tween->mix = std::move(mix);
  tween->end = end;
  return TweenState::Launch(std::move(tween)).SetDuration(seconds);
}

// GET and SET are template arguments, so the closures hold only the object. The fourth number is
// padding: zero going in, dropped coming out.
template <auto GET, auto SET>
Tween TweenVector(SceneObject& object, Vec3 end, float seconds, Mix mix = {}) {
  return LaunchValue(
      object, [&object] { return Vec4((object.*GET)(), 0); },
      [&object](Vec4 value) { (object.*SET)(Vec3(value)); }, Vec4(end, 0), seconds, std::move(mix));
}

template <auto GET, auto SET>
Tween TweenAxis(SceneObject& object, Axis axis, float end, float seconds) {
  const int index = static_cast<int>(axis);
  const auto write = [&object, index](float value) {
    // Read afresh at each write, so that only one axis is overwritten: a tween on X and another on
    // Z can run on the same object together.
    Vec3 position = (object.*GET)();
    position[index] = value;
    (object.*SET)(position);
  };
  return TweenValue(
      object, [&object, index] { return (object.*GET)()[index]; }, write, end, seconds);
}

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, while Pack stores it last.
Quat Unpack(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

// Mixes by slerp, since blending the four numbers one by one would not keep a unit rotation. glm's
// slerp also flips the sign where needed to take the shorter arc.
template <auto GET, auto SET>
Tween TweenRotation(SceneObject& object, Quat end, float seconds) {
  return LaunchValue(
      object, [&object] { return Pack((object.*GET)()); },
      [&object](Vec4 value) { (object.*SET)(Unpack(value)); }, Pack(end), seconds,
      [](Vec4 from, Vec4 to, float share) { return Pack(glm::slerp(Unpack(from), Unpack(to), share)); });
}

/// Swings through `offsets`, which begin and end at zero, around the start value.
Mix Swing(std::vector<Vec3> offsets) {
  // The end value is ignored. With 5 offsets and a share of 0.6, place is 2.4, so the result lies
  // 0.4 of the way from offsets[2] to offsets[3].
  return [offsets = std::move(offsets)](Vec4 start, Vec4, float share) {
    const float place = Clamp01(share) * static_cast<float>(offsets.size() - 1);
    // At a share of 1 this stops at the last pair, which then blends fully to the final offset. It
    // needs at least two offsets, or the subtraction wraps round.
    const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    return start + Vec4(Lerp(offsets[from], offsets[from + 1], place - static_cast<float>(from)), 0);
  };
}

/// `randomness` in degrees: how far a swing may stray from the to-and-fro line, 90 being any direction at
/// all.
Mix FadingSwings(Vec3 strength, float seconds, int vibrato, float randomness) {
  // A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are made however short the time,
  // and beyond 1000 they grow slower instead of more numerous.
  const int count = Clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
  const float share = Clamp01(randomness / 90);
  std::vector<Vec3> offsets{ZERO};
  for (int i = 0; i < count; i++) {
    const Vec3 toAndFro(i % 2 == 0 ? 1.0f : -1.0f);
    // Multiplied by strength axis by axis below, so an axis with zero strength stays still even at
    // full randomness.
    const Vec3 direction = share > 0 ? Lerp(toAndFro, CosmeticRandom().OnUnitSphere(), share) : toAndFro;
    // Fades in equal steps: 5 swings have strengths of 1, 0.8, 0.6, 0.4 and 0.2, and the zero
    // added after them brings the object back to its start.
    offsets.push_back(strength * direction * (1 - static_cast<float>(i) / static_cast<float>(count)));
  }
  offsets.push_back(ZERO);
  return Swing(std::move(offsets));
}

Tween LaunchPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds, PathType type,
                 bool isLocal) {
  auto path = std::make_unique<PathTween>();
  path->target = object.Identity();
  path->object = &object;
  path->waypoints = std::move(waypoints);
  path->type = type;
  path->isLocal = isLocal;
  return TweenState::Launch(std::move(path)).SetDuration(seconds);
}

// These are function pointers, which lose the default argument, so callers must pass an empty mix
// themselves.
constexpr auto TWEEN_POSITION = TweenVector<&SceneObject::Position, &SceneObject::SetPosition>;
constexpr auto TWEEN_LOCAL_POSITION =
    TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
constexpr auto TWEEN_LOCAL_EULER = TweenVector<&SceneObject::LocalEuler, &SceneObject::SetLocalEuler>;
constexpr auto TWEEN_SCALE = TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;

}  // namespace

Tween TweenState::Launch(std::unique_ptr<TweenState> tween) {
  // The list takes ownership; the caller gets a handle made from the identity.
  return Tween(tweens->emplace_back(std::move(tween))->Identity());
}

std::unique_ptr<TweenState> TweenState::Withdraw(Tween tween) {
  // Searched from the newest, where a tween launched just before is found at once. Moving it out
  // leaves a null in its place, so a walk under way keeps its count.
  const auto found = std::find_if(tweens->rbegin(), tweens->rend(),
                                  [&](const auto& each) { return each && each.get() == tween.State(); });
  return found == tweens->rend() ? nullptr : std::move(*found);
}

Tween After(float seconds, Callback<> callback) {
  auto delay = std::make_unique<TweenState>();
  // The owner's id is read before the callback is moved away below.
  delay->links.Add(callback.OwnerId());
  return TweenState::Launch(std::move(delay)).SetDuration(seconds).OnComplete(std::move(callback));
}

Tween Sequence(Owner owner) {
  return TweenState::Launch(std::make_unique<SequenceTween>()).SetEase(Ease::Linear).LinkTo(owner);
}

Tween TweenNumbers(Owner target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 end,
                   float seconds) {
  return LaunchValue(target, std::move(read), std::move(write), end, seconds, {});
}

Tween MoveTo(SceneObject& object, Vec3 position, float seconds) {
  return TWEEN_POSITION(object, position, seconds, {});
}

Tween MoveTo(SceneObject& object, Axis axis, float coordinate, float seconds) {
  return TweenAxis<&SceneObject::Position, &SceneObject::SetPosition>(object, axis, coordinate, seconds);
}

Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds) {
  return TWEEN_LOCAL_POSITION(object, position, seconds, {});
}

Tween MoveLocalTo(SceneObject& object, Axis axis, float coordinate, float seconds) {
  return TweenAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, axis, coordinate,
                                                                                seconds);
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
  return TWEEN_SCALE(object, scale, seconds, {});
}
Tween ScaleTo(SceneObject& object, float scale, float seconds) {
  return ScaleTo(object, Vec3(scale), seconds);
}

Tween RotateTo(SceneObject& object, Quat rotation, float seconds) {
  return TweenRotation<&SceneObject::Rotation, &SceneObject::SetRotation>(object, rotation, seconds);
}

Tween RotateLocalTo(SceneObject& object, Quat rotation, float seconds) {
  return TweenRotation<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, rotation,
                                                                                    seconds);
}

Tween JumpTo(SceneObject& object, Vec3 position, float height, int jumps, float seconds) {
  const auto arc = [height, jumps](Vec4 start, Vec4 end, float share) {
    // The place within the current jump, from 0 to 1. With 2 jumps and a height of 3, a share of
    // 0.25 gives 0.5 and a lift of 4 * 3 * 0.25 = 3, the peak; a share of 0.5 gives 0, a landing.
    const float inJump = Repeat(share * static_cast<float>(jumps), 1);
    return start + (end - start) * share + Vec4(0, 4 * height * inJump * (1 - inJump), 0, 0);
  };
  return TWEEN_POSITION(object, position, seconds, arc).SetEase(Ease::Linear);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  // ZERO only fills the place of an end value, which Swing ignores; the swings go around the
  // position read at the start.
  return TWEEN_LOCAL_POSITION(object, ZERO, seconds, FadingSwings(strength, seconds, vibrato, 90))
      .SetEase(Ease::Linear);
}

Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato, float randomness) {
  return TWEEN_LOCAL_EULER(object, ZERO, seconds, FadingSwings(degrees, seconds, vibrato, randomness))
      .SetEase(Ease::Linear);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato) {
  // Without randomness the first swing goes the full punch outward: from a scale of 1, a punch of
  // 0.2 over 5 swings passes 1.2, 0.84, 1.12, 0.92 and 1.04 before returning to 1.
  return TWEEN_SCALE(object, ZERO, seconds, FadingSwings(punch, seconds, vibrato, 0)).SetEase(Ease::Linear);
}

Tween FollowPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds, PathType type) {
  return LaunchPath(object, std::move(waypoints), seconds, type, false);
}

Tween FollowLocalPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds, PathType type) {
  return LaunchPath(object, std::move(waypoints), seconds, type, true);
}

bool Tweens::Matches(const TweenState& tween, TweenId id) {
  // An empty id matches nothing, or it would reach every tween without a tag.
  if (id == TweenId()) return false;
  // An id with a text hash is compared with tags alone, never with targets.
  return tween.tag == id || (id.textHash == 0 && tween.target == id.identity);
}

void Tweens::Kill(TweenId id) {
  // A tween that a sequence has taken is no longer in the list, so it is not matched here by
  // itself.
  ForEachTween([id](TweenState& tween) {
    if (Matches(tween, id)) tween.Kill();
  });
}

void Tweens::Complete(TweenId id, bool withCallbacks) {
  ForEachTween([&](TweenState& tween) {
    if (Matches(tween, id)) tween.Complete(withCallbacks);
  });
}

void Tweens::KillAll(std::initializer_list<TweenId> except) {
  ForEachTween([except](TweenState& tween) {
    // With no exceptions given, none_of is true for each tween and all are killed.
    if (std::none_of(except.begin(), except.end(), [&](TweenId id) { return Matches(tween, id); }))
      tween.Kill();
  });
}

// A negative count would turn into a huge unsigned size.
void Tweens::Reserve(int count) { tweens->reserve(std::max(count, 0)); }

int Tweens::LiveCount() {
  int count = 0;
  // Orphans stay listed until PlayFrame kills them, so they are left out.
  ForEachTween([&count](const TweenState& tween) { count += tween.IsOrphaned() ? 0 : 1; });
  return count;
}

void Tweens::Step() {
  if (!mayBeOnStepClock) return;
  // Set again by any that this finds, or that is set to this clock meanwhile.
  mayBeOnStepClock = false;
  ForEachTween([](TweenState& tween) {
    if (tween.clock != TweenClock::PhysicsStep) return;
    // Raised before advancing, so after the last such tween dies one more step walks the list,
    // finds none and leaves the flag down.
    mayBeOnStepClock = true;
    Advance(tween, Time::Delta());
  });
}

void TweenState::SetClock(TweenClock newClock) {
  clock = newClock;
  // Without this Step would return early and never find the tween. Leaving the physics clock needs
  // no change here, as the next Step lowers the flag itself.
  if (newClock == TweenClock::PhysicsStep) mayBeOnStepClock = true;
}

}  // namespace engine
