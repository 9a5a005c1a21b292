/*
 * Converts texts to numbers, compares floats, and adjusts vectors and scene objects, keeping no
 * state between calls. Unreadable text gives 0 or is left out of a list. Vector edits share one
 * marker for components to keep.
 */
#include "foundation/core/Extensions.h"

#include "foundation/animation/AnimationInfo.h"

namespace game {
namespace {

// KEEP is NaN, which equals nothing, not even itself, so it takes isnan to find it.
float Or(float value, float fallback) { return std::isnan(value) ? fallback : value; }

}  // namespace

int Extensions::ToInt(std::string_view text) { return ParseInt(Trim(text)).value_or(0); }

float Extensions::ToFloat(std::string_view text) { return ParseFloat(Trim(text)).value_or(0); }

bool Extensions::Approximately(float a, float b) {
  // The tolerance grows with the values: near 1000 it is about 0.001, so 1000 and 1000.0005 match.
  // The tiny floor below lets 0 match 0 under the strict comparison.
  const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

bool Extensions::Approximately(Vec2 a, Vec2 b) { return Approximately(a.x, b.x) && Approximately(a.y, b.y); }

bool Extensions::Approximately(Vec3 a, Vec3 b) {
  return Approximately(ToVector2(a), ToVector2(b)) && Approximately(a.z, b.z);
}

std::vector<int> Extensions::TryGetNumbersByString(std::string_view text, char separator, bool& isAllParsed) {
  const std::vector<std::string_view> parts = Split(text, separator);
  std::vector<int> numbers;
  for (std::string_view part : parts) {
    if (const auto number = ParseInt(Trim(part))) numbers.push_back(*number);
  }
  // With a comma as separator, "1,x,3" gives 1 and 3 and sets this to false.
  isAllParsed = !parts.empty() && numbers.size() == parts.size();
  return numbers;
}

Vec3 Extensions::RandomAngle() { return MinMaxVector3{ZERO, Vec3(360)}.RandomValue(); }

Vec3 Extensions::SetValues(Vec3 vector, float x, float y, float z) {
  return {Or(x, vector.x), Or(y, vector.y), Or(z, vector.z)};
}

Vec3 Extensions::AddValues(Vec3 vector, float x, float y, float z) {
  // Kept components become 0 here, so they add nothing.
  return vector + SetValues(ZERO, x, y, z);
}

Vec3 Extensions::RotatePointByYAxis(Vec3 point, float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // A quarter turn takes (1, y, 0) to (0, y, 1).
  return {point.x * cos - point.z * sin, point.y, point.x * sin + point.z * cos};
}

void Extensions::DoTransform(SceneObject& object, Vec3 position, std::optional<Vec3> degrees,
                             std::optional<Vec3> scale, const AnimationInfo& info, TweenId id,
                             Callback<> callback) {
  // Only the move carries the callback; all three tweens share the duration and id.
  info.Setup(MoveTo(object, position, info.duration), id).OnComplete(std::move(callback));
  if (degrees) info.Setup(RotateTo(object, FromEuler(*degrees), info.duration), id);
  if (scale) info.Setup(ScaleTo(object, *scale, info.duration), id);
}

void Extensions::ScaleAround(SceneObject& object, Vec3 pivot, Vec3 newScale) {
  // Read before the new scale replaces it. With pivot x 2, position x 4 and scale 1 to 2, x
  // becomes 2 + 2 * 2 = 6. From scale 0 there is no ratio, so the position stays.
  const float oldScale = object.LocalScale().x;
  object.SetLocalScale(newScale);
  if (oldScale != 0)
    object.SetLocalPosition(pivot + (object.LocalPosition() - pivot) * (newScale.x / oldScale));
}

void GameObjectExtensions::SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

}  // namespace game
