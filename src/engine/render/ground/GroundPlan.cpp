/*
 * Answers how far a point lies from the plan's features by taking the smallest signed distance, or
 * a huge one where there are none.
 */
#include "engine/render/ground/GroundPlan.h"

namespace engine {
namespace {

constexpr float FAR_AWAY = 1e6f;

float DistanceTo(const std::vector<GroundPlan::Circle>& circles, Vec2 point) {
  float nearest = FAR_AWAY;
  for (const auto& circle : circles)
    nearest = std::min(nearest, Distance(point, circle.centre) - circle.radius);
  return nearest;
}

}  // namespace

float GroundPlan::DistanceToRoad(Vec2 point) const {
  float nearest = FAR_AWAY;
  for (const Track& road : roads) {
    float squared = FAR_AWAY;
    // Measured to the line's points, not the segments between them; squares are compared so that
    // each road needs one root.
    for (const Vec2& onLine : road.line) squared = std::min(squared, SqrLength(point - onLine));
    nearest = std::min(nearest, std::sqrt(squared) - road.width / 2);
  }
  return nearest;
}

float GroundPlan::DistanceToClearing(Vec2 point) const { return DistanceTo(clearings, point); }

float GroundPlan::DistanceToBorder(Vec2 point) const {
  // Per axis, the room left to the field's edge: half size (10, 20) and point (-8, 5) leave (2,
  // 15).
  const Vec2 inside = halfField - glm::abs(point);
  return std::min({inside.x, inside.y, DistanceTo(groves, point)});
}

}  // namespace engine
