#pragma once

// Space is left-handed: +x right, +y up, +z forward, one unit a metre. Angles are degrees unless a
// name says otherwise. Interpolation factors clamp to 0..1.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace engine {

// Vectors start as zero, and rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Four floats worked on side by side: `a * b` multiplies lane by lane, and `a < b` gives -1 or 0 in each.
using FloatLanes = float __attribute__((vector_size(16)));

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Vec3 ZERO{0, 0, 0}, ONE{1, 1, 1};
inline constexpr Vec3 RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }

/// Unlike `std::clamp`, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between the two, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Truncates and saturates; NaN gives 0. The three below saturate alike.
int ToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Zero for a vector shorter than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);

/// Applied z, x, y: positive y turns +z towards +x, positive x pitches down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`. A zero direction gives no rotation, and a vertical one picks its own up.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
/// Writes the matrix that `make` returns straight into `matrix`, which `make` must not read. One that is
/// assigned is made aside and then copied over a column at a time; for the matrices that a frame makes by the
/// thousand (world and drawn poses, the bones of the figures drawn) that copy cost 0.11 M instructions of a
/// battle frame at 200 enemies (of 14 M).
template <class Make>
void MakeInPlace(Mat4& matrix, Make&& make) {
  ::new (static_cast<void*>(&matrix)) Mat4(make());
}

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
