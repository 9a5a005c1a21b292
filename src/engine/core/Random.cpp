/*
 * Turns a 64-bit counter into ints, floats and points in a circle or sphere. Each draw goes
 * through `Next`, so the count and order of calls decide all later results.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

Global<RandomSource> rules;
Global<RandomSource> cosmetic;

}  // namespace

std::uint32_t RandomSource::Next() {
  // SplitMix64: every seed is a good one.
  std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The span is below 2^32, so the product fits 64 bits: a draw of 0x80000000 with span 6 gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float min, float max) { return Lerp(min, max, Value()); }

float RandomSource::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

Vec2 RandomSource::InUnitCircle() {
  const float angle = Range(0.0f, 2 * PI);
  // Area grows with the square of the radius, so without the root points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  const float y = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * PI), radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomSource& Random() { return *rules; }
RandomSource& CosmeticRandom() { return *cosmetic; }

}  // namespace engine
