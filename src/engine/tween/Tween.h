#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace engine {

STEELHOLD_ENUM(LoopType, Restart, Yoyo, Incremental);

/// What advances a tween.
STEELHOLD_ENUM(TweenClock, Game, Real, PhysicsStep);

/// A tag by which tweens are killed or completed together: a text, or the identity of anything tracked.
class TweenId {
 public:
  TweenId() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  TweenId(std::string_view text);
  TweenId(const char* text) : TweenId(std::string_view(text)) {}
  TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
  TweenId(const Tracked* thing) : identity(Owner(thing).Identity()) {}
  TweenId(const Tracked& thing) : identity(thing.Identity()) {}
  template <class T>
  TweenId(const Ref<T>& thing) : identity(thing.Identity()) {}
  // NOLINTEND(google-explicit-constructor)
  /// A text that is private to one thing: `{this, "path"}`.
  TweenId(Owner thing, std::string_view text) : TweenId(text) { identity = thing.Identity(); }

  bool operator==(const TweenId&) const = default;

 private:
  friend class Tweens;
  Id identity;
  std::uint64_t textHash = 0;
};

class TweenState;

/// A weak handle to something that plays over time: a changing value, a delay or a sequence. The functions of
/// Tweens.h make them. It tests true until the tween is killed, which it is on completion unless kept,
/// and every call on a dead or empty handle does nothing. Nothing runs inside the creating call, and
/// start values are read after the delay. A tween runs on while its object is inactive, and dies with
/// its target, with what it is linked to, or with its owner.
///
///     ScaleTo(icon, ONE, 0.2f).SetEase(Ease::OutBack).SetId(this).OnComplete(this, [this] { Shine(); });
class Tween {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit operator bool() const { return id.IsAlive(); }
  bool operator==(const Tween&) const = default;

  // ---- Settings

  Tween SetDelay(float seconds) const;
  /// Quadratic out unless set; linear for a sequence, where it eases the whole.
  Tween SetEase(Curve ease) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetClock(TweenClock clock) const;
  Tween OnRealTime(bool isReal = true) const {
    return SetClock(isReal ? TweenClock::Real : TweenClock::Game);
  }
  Tween SetTimeScale(float scale) const;
  Tween SetId(TweenId tag) const;
  /// It also dies when this does.
  Tween LinkTo(Owner linked) const;
  /// It survives its completion, and can be restarted.
  Tween KeepAlive() const;
  /// Starts from this value in place of the one read. A number uses x alone.
  Tween From(Vec4 start) const;
  Tween From(Vec3 start) const { return From(Vec4(start, 0)); }
  Tween From(float start) const { return From(Vec4(start, 0, 0, 0)); }
  Tween ChangeEnd(Vec4 end) const;
  Tween ChangeEnd(Vec3 end) const { return ChangeEnd(Vec4(end, 0)); }
  Tween ChangeEnd(float end) const { return ChangeEnd(Vec4(end, 0, 0, 0)); }
  /// The end is added to the start.
  Tween SetRelative() const;
  Tween SetDuration(float seconds) const;

  // ---- Callbacks. Each appends, and takes a `Callback` or its two parts.

  /// Once, after the delay.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnLoopComplete(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  /// At every end, after the completion callbacks if there are any.
  Tween OnKill(Callback<> callback) const;
  Tween OnStart(auto&& owner, auto call) const { return OnStart({owner, std::move(call)}); }
  Tween OnUpdate(auto&& owner, auto call) const { return OnUpdate({owner, std::move(call)}); }
  Tween OnLoopComplete(auto&& owner, auto call) const { return OnLoopComplete({owner, std::move(call)}); }
  Tween OnComplete(auto&& owner, auto call) const { return OnComplete({owner, std::move(call)}); }
  Tween OnKill(auto&& owner, auto call) const { return OnKill({owner, std::move(call)}); }

  // ---- Sequences. A nested tween follows the sequence's clock and dies with it.

  Tween Append(Tween nested) const;
  /// Starts together with what was appended last.
  Tween Join(Tween nested) const;
  Tween Insert(float atSeconds, Tween nested) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback<> callback) const;
  Tween InsertCallback(float atSeconds, Callback<> callback) const;
  Tween AppendCallback(auto&& owner, auto call) const { return AppendCallback({owner, std::move(call)}); }

  // ---- Paths

  /// Turns the object towards the point this share of the path ahead.
  Tween LookAhead(float share = 0.01f) const;
  /// With the index of each waypoint as it is reached. The start is 0, and none is skipped.
  Tween OnWaypoint(Callback<int> callback) const;
  /// Gives a kept path tween other waypoints, and rewinds it.
  Tween ChangePath(std::vector<Vec3> waypoints) const;

  // ---- Control

  /// Stops where it is. No completion callback runs.
  void Kill() const;
  /// Jumps to the end at once. An endless tween has none, and is left alone.
  void Complete(bool withCallbacks = true) const;
  Tween Pause() const;
  Tween Play() const;
  /// Puts the start value back and pauses.
  Tween Rewind() const;
  /// Rewinds and plays, with the delay.
  Tween Restart() const;

  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds played, without the delay.
  float Elapsed() const;
  /// Of one loop.
  float Duration() const;

 private:
  friend class TweenState;
  explicit Tween(Id id) : id(id) {}
  TweenState* State() const;

  Id id;
};

/// `co_await WaitFor(tween)` goes on when the tween has completed or been killed.
class WaitFor final : public Wait {
 public:
  explicit WaitFor(Tween tween) : tween(tween) {}
  bool IsOver() override { return !tween || tween.IsComplete(); }

 private:
  Tween tween;
};

}  // namespace engine
