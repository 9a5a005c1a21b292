#include "engine/core/Math.h"

#include <cstdint>
#include <limits>

#include "engine/core/Turns.h"

namespace engine {
namespace {

constexpr float TINY = 1e-5f;

float WrapDegrees(float degrees) {
  // Rounding noise just below zero must not read back as nearly a whole turn.
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > TINY ? v / length : ZERO;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat FromEuler(Vec3 degrees) {
  const auto about = [](float angle, Vec3 axis) { return angle == 0 ? NO_ROTATION : AngleAxis(angle, axis); };
  return about(degrees.y, UP) * about(degrees.x, RIGHT) * about(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * RIGHT, up = rotation * UP, forward = rotation * FORWARD;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are one turn: it is all given to yaw.
  const bool isVertical = level < 1e-4f;
  const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float roll = isVertical ? 0 : std::atan2(right.y, up.y);
  return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == ZERO ? NO_ROTATION : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == ZERO) return NO_ROTATION;
  Vec3 x = Normalized(Cross(up, z));
  if (x == ZERO) x = std::abs(z.y) > 0.9f ? RIGHT : Normalized(Cross(UP, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 1 - 1e-6f ? 0 : Degrees(2 * std::acos(cosine));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

// Below 2^50 degrees the whole turns are a whole number below 2^42, and taking them off is exact: both
// values are whole multiples of the smaller one's last bit, and so is what is left. Nor can the quotient
// round up to a whole number of turns from below one: an angle short of it by its last bit is short by
// more than a 360th of that, which is more than half of the quotient's last bit there.
double WithinOneTurn(double degrees) {
  constexpr double TURN = 360, EXACT_BELOW = 0x1p50;
  const double size = std::abs(degrees);
  if (!(size < EXACT_BELOW)) return std::fmod(degrees, TURN);
  const double rest = size - static_cast<double>(static_cast<std::int64_t>(size / TURN)) * TURN;
  return std::copysign(rest, degrees);
}

}  // namespace engine
