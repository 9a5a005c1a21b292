/*
 * Evaluates a curve as the weighted sum of its control points, and samples it by stepping time
 * from 0. Both sampling functions share one loop and differ in their points and in the condition
 * that ends it.
 */
#include "foundation/math/BezierCurveHelper.h"

namespace game {
namespace {

template <class Condition>
std::vector<Vec3> SampleWhile(std::span<const Vec3> points, float step, Condition goesOn) {
  // Written as a negation so that NaN is refused too; a step of 0 would never end the loop.
  if (!(step > 0)) throw std::invalid_argument("a curve is sampled with a step above 0");
  std::vector<Vec3> samples;
  for (float time = 0; goesOn(time); time += step) {
    samples.push_back(BezierCurveHelper::GetBezierPositionForTime(time, points));
  }
  return samples;
}

}  // namespace

Vec3 BezierCurveHelper::GetBezierPositionForTime(float time, std::span<const Vec3> bezierPoints) {
  const float t = std::min(time, 1.0f);
  const auto order = static_cast<float>(bezierPoints.size()) - 1;
  Vec3 position = ZERO;
  float binomial = 1;
  float i = 0;
  for (const Vec3& point : bezierPoints) {
    position += point * (binomial * std::pow(1 - t, order - i) * std::pow(t, i));
    // Derives the next binomial coefficient from this one: three points get 1, 2, 1, which at time
    // 0.5 gives the weights 0.25, 0.5 and 0.25.
    binomial = binomial * (order - i) / (i + 1);
    i++;
  }
  return position;
}

std::vector<Vec3> BezierCurveHelper::GetPositionsByBeziePoints(std::span<const Vec3> beziePoints,
                                                               float stepTime) {
  // The margin above 1 allows for rounding in the summed time. A step of 0.04 also lets in about
  // 1.04, which gives the last point again.
  return SampleWhile(beziePoints, stepTime, [](float time) { return time < 1.05f; });
}

std::vector<Vec3> BezierCurveHelper::RoundLine(Vec3 centerPosition, Vec3 nextPosition, Vec3 previousPosition,
                                               float roundDistance, float roundStep) {
  // For a path from (0, 0, 0) by the corner (10, 0, 0) to (10, 0, 10) and a distance of 2, the
  // curve runs from (8, 0, 0) to (10, 0, 8), pulled towards the corner.
  const Vec3 points[] = {centerPosition - Normalized(centerPosition - previousPosition) * roundDistance,
                         centerPosition,
                         nextPosition - Normalized(nextPosition - centerPosition) * roundDistance};
  return SampleWhile(points, roundStep, [](float time) { return time <= 1; });
}

}  // namespace game
