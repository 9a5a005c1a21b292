/*
 * Draws random values from ranges, and rewrites the short forms in which content may give a range
 * into a map of its two ends.
 */
#include "foundation/math/MinMax.h"

namespace game {

float MinMaxValue::RandomValue(bool isInt) const {
  if (isInt) return static_cast<float>(Random().Range(ToInt(minValue), ToInt(maxValue)));
  return Random().Range(minValue, maxValue);
}

DataNode MinMaxValue::ExpandData(const DataNode& data) {
  // A lone 5 becomes 5 for both ends, while a map passes through untouched.
  if (data.IsScalar()) return data.MakeMap({{"minValue", data}, {"maxValue", data}});
  if (!data.IsList()) return data;
  if (data.Items().size() != 2) data.Fail("a range is [min, max]");
  return data.MakeMap({{"minValue", data.Items()[0]}, {"maxValue", data.Items()[1]}});
}

Vec3 MinMaxVector3::RandomValue() const {
  Vec3 point;
  // Each axis is drawn on its own.
  for (int axis = 0; axis < 3; axis++) point[axis] = Random().Range(minValue[axis], maxValue[axis]);
  return point;
}

}  // namespace game
