#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A seedable source of random numbers that gives the same run on every platform.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

  std::uint32_t Next();
  /// The maximum is excluded; an empty range gives the minimum.
  int Range(int min, int max);
  /// The maximum is included.
  float Range(float min, float max);
  /// 0..1, both included.
  float Value();
  Vec2 InUnitCircle();
  Vec3 InUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t state;
};

/// The stream that the rules of the game draw from: `Random().Range(0, 6)`.
RandomSource& Random();
/// The stream for particles, camera noise and sound, so that they never change how a game plays out.
RandomSource& CosmeticRandom();

}  // namespace engine
