/*
 * Plays tweens by moving them to points in time. Advance uses up the delay and hands the rest of
 * the frame to Seek, which runs through any loops passed and has the virtual Show apply the eased
 * share of the current one. Values write a mix of two ends, sequences seek their nested tweens,
 * and paths move an object by distance. User callbacks may kill, complete or rewind the tween that
 * is calling them, so those three raise interruptions, and the loops that run callbacks compare it
 * with the count they began with.
 */
#include "engine/tween/TweenState.h"

#include <limits>

#include "engine/core/Time.h"

namespace engine {
namespace {

/// Frame times do not add up exactly; without this a 0.5 s tween could take 31 frames.
constexpr double TIME_SLACK = 1e-6;
constexpr std::size_t CURVE_PIECES = 12;

// The count is read once, so a callback added during the calls first runs the next time.
template <class... Args>
void CallAll(const std::vector<Callback<Args...>>& callbacks, Args... args) {
  // By index: a callback may append another.
  for (std::size_t i = 0, count = callbacks.size(); i < count; i++) {
    Guarded(callbacks[i].OwnerId(), [&] { callbacks[i](args...); });
  }
}

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float rest = 1 - t;
  return rest * rest * (rest * a + 3 * t * b) + t * t * (3 * rest * c + t * d);
}

}  // namespace

bool TweenState::IsOrphaned() const { return (!target.IsEmpty() && !target.IsAlive()) || links.AnyDead(); }

// Infinite for an endless tween, so Seek never finds its end.
double TweenState::PlayLength() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

void TweenState::Advance(float seconds) {
  if (isPaused || isComplete) return;
  double step = static_cast<double>(seconds) * timeScale;
  if (waited < delay) {
    waited += step;
    if (waited + TIME_SLACK < delay) return;
    // What the delay did not need is played at once: with a delay of 0.5, 0.49 waited and a step
    // of 0.02, 0.01 goes to Seek.
    step = std::max(0.0, waited - delay);
    waited = delay;
  }
  Seek(elapsed + step, true);
}

void TweenState::Seek(double time, bool withCallbacks) {
  if (IsOrphaned()) Kill();
  // A completed tween can still be sought back, as a sequence does with its nested ones.
  if (!IsAlive() || (isComplete && time >= elapsed)) return;
  const int before = interruptions;
  if (!std::exchange(hasBegun, true)) {
    if (withCallbacks) CallAll(onStart);
    if (interruptions != before) return;
    Begin();
  }

  const bool isEnd = time + TIME_SLACK >= PlayLength();
  elapsed = isEnd ? PlayLength() : time;
  isComplete = false;
  // An endless loop of no length comes round once a frame.
  const double period = duration > 0 ? duration : Time::NOMINAL_FRAME;
  // With three loops of 2 s, time 5 falls in loop 2, 1 s in. At the end, 6 / 2 would give loop 3,
  // which does not exist, so the last is named outright.
  const int lastLoop = isEnd ? loops - 1 : FloorToInt(elapsed / period);
  loop = std::min(loop, lastLoop);
  while (loop < lastLoop) {
    // A long frame may pass several loops; each is shown at its end and reported before the next
    // begins.
    ShowAt(duration, withCallbacks);
    if (withCallbacks && interruptions == before) CallAll(onLoopComplete);
    if (interruptions != before) return;
    loop++;
    // A yoyo turns round where it is, so it must not be reset to the start.
    if (loopType != LoopType::Yoyo) BeginLoop();
  }

  ShowAt(isEnd ? duration : elapsed - lastLoop * period, withCallbacks);
  if (withCallbacks && interruptions == before) CallAll(onUpdate);
  if (isEnd && interruptions == before) Finish(withCallbacks);
}

void TweenState::ShowAt(double timeInLoop, bool withCallbacks) {
  const float share = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
  const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
  // The share is turned round before easing, so the way back retraces the way out.
  Show(ease.Evaluate(isBackward ? 1 - share : share), withCallbacks);
}

void TweenState::Finish(bool withCallbacks) {
  isComplete = true;
  if (withCallbacks) {
    // For the last loop, which Seek's own loop leaves out.
    CallAll(onLoopComplete);
    CallAll(onComplete);
  }
  // A callback may have restarted it.
  if (isComplete && !isKept) Kill();
}

void TweenState::Complete(bool withCallbacks) {
  if (isComplete || loops < 0) return;
  // Stops a Seek that is under way when a callback calls this; the Seek below takes the new count.
  interruptions++;
  waited = delay;
  Seek(PlayLength(), withCallbacks);
}

void TweenState::Rewind() {
  interruptions++;
  elapsed = waited = 0;
  loop = 0;
  isComplete = false;
  if (!hasBegun || IsOrphaned()) return;
  // Comes before BeginLoop, because showing a path's start marks waypoint 0 as reached, and
  // BeginLoop has to clear that.
  Show(ease.Evaluate(0), false);
  BeginLoop();
}

void TweenState::Kill() {
  if (!IsAlive()) return;
  interruptions++;
  Retire();
  CallAll(onKill);
}

void ValueTween::Show(float share, bool) {
  const Vec4 goal = isRelative ? start + end : end;
  if (mix) return write(mix(start, goal, share));
  // Each loop goes on from the last: from 0 to 10, loop 2 at share 0.5 gives 2.5 and writes 25.
  if (loopType == LoopType::Incremental) share += static_cast<float>(loop);
  // At 1 the goal itself is written, free of rounding.
  write(share == 1 ? goal : start + (goal - start) * share);
}

void SequenceTween::Insert(float at, Tween nested) {
  std::unique_ptr<TweenState> state = Withdraw(nested);
  if (!state) return;
  // Otherwise its completion would kill it, and the sequence could not rewind it for another loop.
  state->isKept = true;
  // An endless tween would make the sequence endlessly long, so it plays once. This must precede
  // the call of Length.
  state->loops = std::max(state->loops, 1);
  const auto length = static_cast<float>(state->Length());
  Add({at, std::move(state)}, length);
}

void SequenceTween::Insert(float at, Callback<> callback) { Add({at, nullptr, std::move(callback)}, 0); }

void SequenceTween::Add(Entry entry, float length) {
  duration = std::max(duration, entry.at + length);
  const auto later =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.at > entry.at; });
  // Goes before the first later entry, so entries stay sorted by time, and those at the same time
  // keep the order they were added in.
  entries.insert(later, std::move(entry));
}

void SequenceTween::Kill() {
  // By index, since an onKill callback may insert an entry and move the storage.
  for (std::size_t i = 0; i < entries.size(); i++) {
    if (entries[i].nested) entries[i].nested->Kill();
  }
  TweenState::Kill();
}

void SequenceTween::Show(float share, bool withCallbacks) {
  const float time = Clamp01(share) * duration;
  if (time < std::exchange(shownTime, time)) {
    PlayBack(time);
  } else {
    PlayForward(time, share >= 1, withCallbacks);
  }
}

void SequenceTween::PlayForward(float time, bool isEnd, bool withCallbacks) {
  const int before = interruptions;
  for (std::size_t i = 0; i < entries.size() && entries[i].at <= time && interruptions == before; i++) {
    Entry& entry = entries[i];
    if (TweenState* nested = entry.nested.get()) {
      // What has ended by now must end exactly, before the next one reads its start.
      const bool hasEnded = isEnd || time >= entry.at + static_cast<float>(nested->Length());
      // For an entry at 1 with a delay of 0.5 and 2 s of play, time 2 gives 0.5, and from 3.5 on
      // it gives its full length. A negative result means that it is still in its delay.
      const double own = (hasEnded ? nested->Length() + TIME_SLACK : time - entry.at) - nested->delay;
      if (own >= 0) nested->Seek(own, withCallbacks);
    } else if (!std::exchange(entry.wasCalled, true) && withCallbacks) {
      // The mark is set even in a silent pass, so a callback passed over then does not run late.
      Guarded(entry.callback.OwnerId(), entry.callback);
    }
  }
}

void SequenceTween::PlayBack(float time) {
  // Backwards, so that where several tweens change one value, the earliest writes last and its
  // start value stands.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->at > time) entry->wasCalled = false;
    TweenState* nested = entry->nested.get();
    if (!nested || !nested->hasBegun) continue;
    const double own = std::max(0.0f, time - entry->at - nested->delay);
    if (own < nested->elapsed) nested->Seek(own, false);
  }
}

void SequenceTween::BeginLoop() {
  shownTime = 0;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    entry->wasCalled = false;
    if (entry->nested && entry->nested->IsAlive()) entry->nested->Rewind();
  }
}

void PathTween::Begin() {
  const std::size_t stride = type == PathType::CubicBezier ? 3 : 1;
  std::vector<Vec3> stops{isLocal ? object->LocalPosition() : object->Position()};
  // Cubic waypoints come in threes, the end point first and then its two control points. An
  // incomplete last group is ignored.
  for (std::size_t i = 0; i + stride <= waypoints.size(); i += stride) stops.push_back(waypoints[i]);

  piecesPerSegment = type == PathType::Linear ? 1 : CURVE_PIECES;
  points = {stops[0]};
  distances = {0};
  nextWaypoint = 0;
  for (std::size_t i = 0; i + 1 < stops.size(); i++) {
    const Vec3 from = stops[i], to = stops[i + 1];
    const Vec3 previous = stops[i > 0 ? i - 1 : 0], next = stops[std::min(i + 2, stops.size() - 1)];
    // Without given controls, the curve passes each stop parallel to the line between its
    // neighbours. For stops at 0, 6 and 12, the first segment gets controls at 1 and 4.
    const Vec3 leave = stride == 3 ? waypoints[3 * i + 1] : from + (to - previous) / 6.0f;
    const Vec3 arrive = stride == 3 ? waypoints[3 * i + 2] : to - (next - from) / 6.0f;
    for (std::size_t piece = 1; piece <= piecesPerSegment; piece++) {
      const Vec3 point =
          Bezier(from, leave, arrive, to, static_cast<float>(piece) / static_cast<float>(piecesPerSegment));
      // Shares are measured along these lengths, so speed does not depend on how the curve's
      // points are spaced.
      distances.push_back(distances.back() + Distance(points.back(), point));
      points.push_back(point);
    }
  }
}

Vec3 PathTween::PointAt(float distance) const {
  const auto to = std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin();
  if (to == 0) return points.front();
  if (to == std::ssize(points)) return points.back();
  // upper_bound finds an end strictly beyond the distance, so the piece has a length and the
  // division is sound.
  return Lerp(points[to - 1], points[to], InverseLerp(distances[to - 1], distances[to], distance));
}

void PathTween::Face(float distance) {
  // At the end there is nothing ahead, so the last stretch gives the direction.
  const float reach = std::max(*lookAhead, 0.001f) * distances.back();
  // On a path of 10 with a reach of 0.1, an object at 9.95 looks from 9.9 to 10.
  const float from = std::min(distance, distances.back() - reach);
  const Vec3 direction = Normalized(PointAt(from + reach) - PointAt(from));
  // Without a direction, as on a path of no length, the rotation stays as it was.
  if (direction == ZERO) return;
  isLocal ? object->SetLocalRotation(LookRotation(direction)) : object->SetRotation(LookRotation(direction));
}

void PathTween::Show(float share, bool withCallbacks) {
  const float distance = Clamp01(share) * distances.back();
  isLocal ? object->SetLocalPosition(PointAt(distance)) : object->SetPosition(PointAt(distance));
  if (lookAhead) Face(distance);

  const int before = interruptions;
  // A loop, so that a long frame reports each waypoint it passed, in order.
  while (interruptions == before && nextWaypoint * piecesPerSegment < distances.size() &&
         distances[nextWaypoint * piecesPerSegment] <= distance) {
    const int reached = static_cast<int>(nextWaypoint++);
    if (withCallbacks) CallAll(onWaypoint, reached);
  }
}

}  // namespace engine
