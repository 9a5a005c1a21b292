/*
 * Carries each call on a handle through to the state behind it. The setters look the state up,
 * change it if it is alive and of the right kind, and return the same handle, so calls can be
 * chained. Sequence and path calls pass unheeded on other kinds of tween. Changes act on the live
 * state, so they also reach a tween that is already playing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

/// Changes a live tween, if it is of the kind that the change takes.
template <class Kind = TweenState, class Change>
Tween Changed(const Tween& tween, TweenState* state, Change change) {
  // Casting null gives null, so a dead handle and a tween of another kind both end up here without
  // a change.
  if (auto* typed = dynamic_cast<Kind*>(state)) change(*typed);
  return tween;
}

}  // namespace

// The lowest bit is set so that no text hashes to 0, the value of an id without text.
TweenId::TweenId(std::string_view text) : textHash(std::hash<std::string_view>()(text) | 1) {}

// The downcast holds because only TweenState can make a handle from an Id.
TweenState* Tween::State() const { return static_cast<TweenState*>(id.Get()); }

Tween Tween::SetDelay(float seconds) const {
  return Changed(*this, State(), [&](auto& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetEase(Curve ease) const {
  return Changed(*this, State(), [&](auto& tween) { tween.ease = std::move(ease); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed(*this, State(), [&](auto& tween) {
    // No loops counts as one. A negative count stays, and means endless.
    tween.loops = count == 0 ? 1 : count;
    tween.loopType = type;
  });
}

Tween Tween::SetClock(TweenClock clock) const {
  return Changed(*this, State(), [&](auto& tween) { tween.SetClock(clock); });
}

Tween Tween::SetTimeScale(float scale) const {
  // At 0 the tween stands still, its delay included.
  return Changed(*this, State(), [&](auto& tween) { tween.timeScale = std::max(0.0f, scale); });
}

Tween Tween::SetId(TweenId tag) const {
  return Changed(*this, State(), [&](auto& tween) { tween.tag = tag; });
}

Tween Tween::LinkTo(Owner linked) const {
  return Changed(*this, State(), [&](auto& tween) { tween.links.Add(linked.Identity()); });
}

Tween Tween::KeepAlive() const {
  return Changed(*this, State(), [](auto& tween) { tween.isKept = true; });
}

Tween Tween::From(Vec4 start) const {
  // givenStart keeps Begin from reading a start later; start itself serves a tween that has
  // already begun.
  return Changed<ValueTween>(*this, State(), [&](auto& tween) { tween.givenStart = tween.start = start; });
}

Tween Tween::ChangeEnd(Vec4 end) const {
  // The start stays, so a running tween jumps: halfway from 0 to 10 it shows 5, and with a new end
  // of 20 it shows 10.
  return Changed<ValueTween>(*this, State(), [&](auto& tween) { tween.end = end; });
}

Tween Tween::SetRelative() const {
  return Changed<ValueTween>(*this, State(), [](auto& tween) { tween.isRelative = true; });
}

Tween Tween::SetDuration(float seconds) const {
  return Changed(*this, State(), [&](auto& tween) { tween.duration = std::max(0.0f, seconds); });
}

Tween Tween::OnStart(Callback<> callback) const {
  return Changed(*this, State(), [&](auto& tween) { tween.onStart.push_back(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return Changed(*this, State(), [&](auto& tween) { tween.onUpdate.push_back(std::move(callback)); });
}

Tween Tween::OnLoopComplete(Callback<> callback) const {
  return Changed(*this, State(), [&](auto& tween) { tween.onLoopComplete.push_back(std::move(callback)); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return Changed(*this, State(), [&](auto& tween) { tween.onComplete.push_back(std::move(callback)); });
}

Tween Tween::OnKill(Callback<> callback) const {
  return Changed(*this, State(), [&](auto& tween) { tween.onKill.push_back(std::move(callback)); });
}

Tween Tween::Append(Tween nested) const {
  return Changed<SequenceTween>(*this, State(), [&](auto& sequence) {
    // Noted before Insert lengthens the sequence. Appending 0.5 s to a sequence of 1 s sets this
    // to 1 and the duration to 1.5, and a following Join starts at 1.
    sequence.lastAppendAt = sequence.duration;
    sequence.Insert(sequence.duration, nested);
  });
}

Tween Tween::Join(Tween nested) const {
  return Changed<SequenceTween>(*this, State(),
                                [&](auto& sequence) { sequence.Insert(sequence.lastAppendAt, nested); });
}

Tween Tween::Insert(float atSeconds, Tween nested) const {
  return Changed<SequenceTween>(*this, State(), [&](auto& sequence) { sequence.Insert(atSeconds, nested); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Changed<SequenceTween>(*this, State(), [&](auto& sequence) {
    // A Join after an interval starts with the interval, not after it.
    sequence.lastAppendAt = sequence.duration;
    sequence.duration += std::max(0.0f, seconds);
  });
}

Tween Tween::AppendCallback(Callback<> callback) const {
  // Leaves lastAppendAt alone, so a Join after this still starts with the tween or interval
  // appended before.
  return InsertCallback(Duration(), std::move(callback));
}

Tween Tween::InsertCallback(float atSeconds, Callback<> callback) const {
  return Changed<SequenceTween>(*this, State(),
                                [&](auto& sequence) { sequence.Insert(atSeconds, std::move(callback)); });
}

Tween Tween::LookAhead(float share) const {
  return Changed<PathTween>(*this, State(), [&](auto& path) { path.lookAhead = share; });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
  return Changed<PathTween>(*this, State(),
                            [&](auto& path) { path.onWaypoint.push_back(std::move(callback)); });
}

Tween Tween::ChangePath(std::vector<Vec3> waypoints) const {
  return Changed<PathTween>(*this, State(), [&](auto& path) {
    path.waypoints = std::move(waypoints);
    // Cleared before Rewind, which would otherwise move the object along the old points. The next
    // Seek then runs Begin, which builds the new path from where the object stands.
    path.hasBegun = false;
    path.Rewind();
  });
}

void Tween::Kill() const {
  if (TweenState* tween = State()) tween->Kill();
}

void Tween::Complete(bool withCallbacks) const {
  if (TweenState* tween = State()) tween->Complete(withCallbacks);
}

Tween Tween::Pause() const {
  return Changed(*this, State(), [](auto& tween) { tween.isPaused = true; });
}

Tween Tween::Play() const {
  return Changed(*this, State(), [](auto& tween) { tween.isPaused = false; });
}

Tween Tween::Rewind() const {
  // The state's own Rewind does not pause, since a looping sequence uses it on its nested tweens;
  // the pause is added here.
  return Changed(*this, State(), [](auto& tween) { tween.Rewind(); }).Pause();
}

Tween Tween::Restart() const { return Rewind().Play(); }

bool Tween::IsPlaying() const {
  // The handle is tested first, as a dead one has no state to read. A tween still in its delay
  // counts as playing.
  return *this && !State()->isPaused && !State()->isComplete && !State()->IsOrphaned();
}
bool Tween::IsComplete() const { return *this && State()->isComplete; }
// Counts all loops: after two loops of 1 s this is 2, while Duration stays 1.
float Tween::Elapsed() const { return *this ? static_cast<float>(State()->elapsed) : 0; }
float Tween::Duration() const { return *this ? State()->duration : 0; }

}  // namespace engine
