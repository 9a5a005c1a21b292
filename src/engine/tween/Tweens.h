#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Calls back after a delay, in game time unless `OnRealTime` follows. It dies with the callback's owner.
Tween After(float seconds, Callback<> callback);
Tween After(float seconds, auto&& owner, auto call) { return After(seconds, {owner, std::move(call)}); }

/// An empty sequence that dies with `owner`.
Tween Sequence(Owner owner);

/// Moves up to four numbers from what `read` gives at the start to `end`. It dies with `target`, which
/// the two functions may therefore use freely.
Tween TweenNumbers(Owner target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 end,
                   float seconds);

namespace tweening {
inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(int value) { return Pack(static_cast<float>(value)); }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Vec4 numbers) {
  if constexpr (std::is_same_v<T, float>) {
    return numbers.x;
  } else if constexpr (std::is_same_v<T, int>) {
    return RoundToInt(numbers.x);
  } else if constexpr (std::is_same_v<T, Color>) {
    return {numbers.x, numbers.y, numbers.z, numbers.w};
  } else {
    return T(numbers);
  }
}
}  // namespace tweening

/// Tweens a float, int, vector or colour through a getter and a setter.
template <std::invocable Read, class Write>
Tween TweenValue(Owner target, Read read, Write write, std::invoke_result_t<Read> end, float seconds) {
  using T = std::invoke_result_t<Read>;
  return TweenNumbers(
      target, [read] { return tweening::Pack(read()); },
      [write](Vec4 numbers) mutable { write(tweening::Unpack<T>(numbers)); }, tweening::Pack(end), seconds);
}

/// The same between two known values: `TweenBetween(this, 0.f, 1.f, 0.3f, [this](float t) { ... })`.
template <class T, class Write>
Tween TweenBetween(Owner target, T start, std::type_identity_t<T> end, float seconds, Write write) {
  return TweenValue(
      target, [start] { return start; }, std::move(write), end, seconds);
}

enum class Axis { X, Y, Z };

Tween MoveTo(SceneObject& object, Vec3 position, float seconds);
Tween MoveTo(SceneObject& object, Axis axis, float coordinate, float seconds);
Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds);
Tween MoveLocalTo(SceneObject& object, Axis axis, float coordinate, float seconds);
Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);
Tween ScaleTo(SceneObject& object, float scale, float seconds);
/// The shortest way round.
Tween RotateTo(SceneObject& object, Quat rotation, float seconds);
Tween RotateLocalTo(SceneObject& object, Quat rotation, float seconds);
/// Along a parabola that rises `height` above the straight line, `jumps` times.
Tween JumpTo(SceneObject& object, Vec3 position, float height, int jumps, float seconds);

/// These fade out and end where they began. `vibrato` is the swings in a second. `randomness` is in degrees:
/// 0 swings to and fro along `strength`, 90 and above in any direction.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato = 10,
                    float randomness = 90);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10);

/// `CubicBezier` waypoints come in threes: a segment's end, then its first and second control points.
STEELHOLD_ENUM(PathType, Linear, CatmullRom, CubicBezier);

/// From where the object stands through the waypoints, at an even speed before easing.
Tween FollowPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds,
                 PathType type = PathType::Linear);
Tween FollowLocalPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds,
                      PathType type = PathType::Linear);

/// Reaches running tweens in bulk. An identity matches those that have it as their id or as their target.
class Tweens {
 public:
  static void Kill(TweenId id);
  static void Complete(TweenId id, bool withCallbacks = true);
  static void KillAll(std::initializer_list<TweenId> except = {});
  /// A hint, never a limit.
  static void Reserve(int count);
  static int LiveCount();

  /// Advances the tweens on the physics step's clock. The application calls it.
  static void Step();

 private:
  static bool Matches(const TweenState& tween, TweenId id);
};

}  // namespace engine
