#pragma once

// What lies behind a `Tween` handle. Private to the tween module.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// The timing and callbacks that all tweens share; on its own it is a plain delay. A killed tween is only
/// retired, and freed when the frame's tweens have run, so any callback may kill any tween.
class TweenState : public Tracked {
 public:
  /// Hands a new tween to the list that plays it.
  static Tween Launch(std::unique_ptr<TweenState> tween);
  /// Takes a tween off that list, for a sequence to own. Null when it is not there.
  static std::unique_ptr<TweenState> Withdraw(Tween tween);

  bool IsAlive() const { return Identity().IsAlive(); }
  bool IsOrphaned() const;
  /// With the delay and every loop.
  double Length() const { return delay + PlayLength(); }

  void Advance(float seconds);
  /// Has it played by this clock from now on.
  void SetClock(TweenClock newClock);
  /// Plays on, or silently back, to this many seconds after the delay.
  void Seek(double time, bool withCallbacks);
  void Complete(bool withCallbacks);
  virtual void Rewind();
  virtual void Kill();

  float delay = 0, duration = 0, timeScale = 1;
  Curve ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TweenClock clock = TweenClock::Game;
  TweenId tag;
  Id target;
  /// What else it dies with.
  struct Links {
    void Add(Id link) { hasFirst ? more.push_back(link) : (void)(first = link, hasFirst = true); }
    bool AnyDead() const {
      return (hasFirst && !first.IsAlive()) ||
             std::any_of(more.begin(), more.end(), [](Id link) { return !link.IsAlive(); });
    }
    /// Hardly any has more than one, and one kept in place is read with the rest of the tween.
    bool hasFirst = false;
    Id first;
    std::vector<Id> more;
  } links;
  bool isKept = false, isPaused = false, hasBegun = false, isComplete = false;
  double elapsed = 0;

 protected:
  /// Reads the start values.
  virtual void Begin() {}
  /// Shows the state at this eased share of a loop.
  virtual void Show(float /*share*/, bool /*withCallbacks*/) {}
  /// Gets ready to play forward from the start again.
  virtual void BeginLoop() {}

  /// Changes when a callback kills, completes or rewinds this tween, which ends the call in progress.
  int interruptions = 0;
  int loop = 0;

 private:
  double PlayLength() const;
  void ShowAt(double timeInLoop, bool withCallbacks);
  void Finish(bool withCallbacks);

  double waited = 0;

 public:
  // Last, away from what every frame reads.
  std::vector<Callback<>> onStart, onUpdate, onLoopComplete, onComplete, onKill;
};

class ValueTween final : public TweenState {
 public:
  std::function<Vec4()> read;
  std::function<void(Vec4)> write;
  /// Replaces the straight line between the two ends.
  std::function<Vec4(Vec4 start, Vec4 end, float share)> mix;
  std::optional<Vec4> givenStart;
  Vec4 start, end;
  bool isRelative = false;

 protected:
  void Begin() override { start = givenStart ? *givenStart : read(); }
  void Show(float share, bool withCallbacks) override;
};

class SequenceTween final : public TweenState {
 public:
  void Insert(float at, Tween nested);
  void Insert(float at, Callback<> callback);
  void Kill() override;

  /// Where the last thing appended begins.
  float lastAppendAt = 0;

 protected:
  void Show(float share, bool withCallbacks) override;
  void BeginLoop() override;

 private:
  struct Entry {
    float at;
    std::unique_ptr<TweenState> nested;
    Callback<> callback;
    bool wasCalled = false;
  };

  void Add(Entry entry, float length);
  void PlayForward(float time, bool isEnd, bool withCallbacks);
  void PlayBack(float time);

  std::vector<Entry> entries;
  float shownTime = 0;
};

class PathTween final : public TweenState {
 public:
  SceneObject* object = nullptr;
  std::vector<Vec3> waypoints;
  PathType type = PathType::Linear;
  bool isLocal = false;
  std::optional<float> lookAhead;
  std::vector<Callback<int>> onWaypoint;

 protected:
  void Begin() override;
  void Show(float share, bool withCallbacks) override;
  void BeginLoop() override { nextWaypoint = 0; }

 private:
  Vec3 PointAt(float distance) const;
  void Face(float distance);

  /// The path as short straight pieces, and how far along it each of their ends lies.
  std::vector<Vec3> points;
  std::vector<float> distances;
  std::size_t piecesPerSegment = 1;
  std::size_t nextWaypoint = 0;
};

}  // namespace engine
