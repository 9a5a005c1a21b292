#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What lies where on a ground, as (x, z) in its own space: all that scattering and painting need to know.
struct GroundPlan {
  struct Track {
    std::vector<Vec2> line;
    float width;
  };
  struct Circle {
    Vec2 centre;
    float radius;
    bool isBare = false;
  };

  /// Metres to the nearest road's edge; negative on a road. The two below count alike.
  float DistanceToRoad(Vec2 point) const;
  float DistanceToClearing(Vec2 point) const;
  /// Negative in the border and in groves.
  float DistanceToBorder(Vec2 point) const;

  Vec2 halfField;
  /// Of the field and its border.
  Vec2 halfSize;
  std::vector<Track> roads;
  std::vector<Circle> clearings, groves;
  int seed = 1;
};

}  // namespace engine
