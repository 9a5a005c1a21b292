#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A road that the `Ground` of its level paints, along a curve through (x, z) points in its object's space.
/// Content writes `road: [[0, 0], [4, 12]]` on an object. As a renderer it is a soft band over the road,
/// which is clear until its material's colour is given some alpha.
class Road : public MeshRenderer {
 public:
  /// Points a short step apart, in its object's space.
  std::vector<Vec2> Centreline() const;

  std::vector<Vec2> points;
  float width = 3.7f;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  Material& DefaultMaterial() const override;

  STEELHOLD_FIELDS(Road, MeshRenderer, points, width)
};

/// A round place that the `Ground` of its level keeps free of scenery, and paints as bare earth under a
/// building. Content writes `clearing: 2.4` on an object.
class Clearing : public Component {
 public:
  float radius = 2;
  bool isBare = true;

  STEELHOLD_FIELDS(Clearing, Component, radius, isBare)
};

/// Scenery of the border also grows in this circle of the field. Content writes `grove: 4` on an object.
class Grove : public Component {
 public:
  float radius = 4;

  STEELHOLD_FIELDS(Grove, Component, radius)
};

}  // namespace engine
