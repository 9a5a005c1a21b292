#pragma once

// Ranges for random draws, interpolation and clamping. Content writes `[min, max]`, or one number for both.
// Nothing enforces that the minimum is the smaller.

#include "foundation/Prelude.h"

namespace game {

struct MinMaxValue {
  /// Both ends included; with `isInt`, a whole number between the truncated ends, the maximum excluded.
  float RandomValue(bool isInt = false) const;
  float Delta() const { return maxValue - minValue; }
  /// Where the value lies in the range, as 0..1.
  float GetFactor(float value) const { return InverseLerp(minValue, maxValue, value); }
  float ValueBetween(float factor) const { return Lerp(minValue, maxValue, factor); }
  float Clamp(float value) const { return engine::Clamp(value, minValue, maxValue); }
  bool IsContain(float value) const { return value >= minValue && value <= maxValue; }
  void Add(float value) { *this = {minValue + value, maxValue + value}; }

  static DataNode ExpandData(const DataNode& data);

  float minValue = 0;
  float maxValue = 0;

  STEELHOLD_RECORD(MinMaxValue, minValue, maxValue)
};

struct MinMaxInt {
  /// The maximum is excluded, unless the ends are equal.
  int RandomValue() const { return Random().Range(minValue, maxValue); }
  int Delta() const { return maxValue - minValue; }
  int Clamp(int value) const { return engine::Clamp(value, minValue, maxValue); }
  /// Both ends included.
  bool IsContain(int value) const { return value >= minValue && value <= maxValue; }
  void Add(int value) { *this = {minValue + value, maxValue + value}; }

  static DataNode ExpandData(const DataNode& data) { return MinMaxValue::ExpandData(data); }

  int minValue = 0;
  int maxValue = 0;

  STEELHOLD_RECORD(MinMaxInt, minValue, maxValue)
};

struct MinMaxVector3 {
  float Distance() const { return engine::Distance(minValue, maxValue); }
  Vec3 ValueBetween(float factor) const { return Lerp(minValue, maxValue, factor); }
  /// A point in the box between the two corners.
  Vec3 RandomValue() const;

  static DataNode ExpandData(const DataNode& data) { return MinMaxValue::ExpandData(data); }

  Vec3 minValue = ZERO;
  Vec3 maxValue = ZERO;

  STEELHOLD_RECORD(MinMaxVector3, minValue, maxValue)
};

}  // namespace game
