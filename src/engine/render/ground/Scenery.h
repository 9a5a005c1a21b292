#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ground/GroundPlan.h"

namespace engine {

// clang-format off
STEELHOLD_ENUM(Habitat,
               Border,  // beyond the field, and in groves
               Fringe,  // the band where the field meets its border
               Field,
               Road);
// clang-format on

/// One kind of thing that is strewn over a ground.
struct SceneryLayer {
  void Validate(Validator& validator) const;

  /// Picked at random; name one twice to favour it.
  std::vector<Ref<Mesh>> models;
  Habitat where = Habitat::Field;
  /// Metres between neighbours, roughly.
  float spacing = 3;
  /// Each spot holds up to this many, close together.
  int clump = 1;
  /// The least and the greatest scale.
  Vec2 scale{0.82f, 1.18f};
  /// Scales heights further.
  float stretch = 1;

  STEELHOLD_RECORD(SceneryLayer, models, where, spacing, clump, scale, stretch)
};

/// A kind of country, such as content/settings/scenery/forest.yaml. Earlier layers get their places first.
class Scenery : public Asset {
 public:
  struct Prop {
    const Mesh* model;
    Mat4 transform;
    Vec2 place;
    float radius;
  };

  /// The same plan always gives the same props. They keep off roads, clearings and each other.
  std::vector<Prop> Scatter(const GroundPlan& plan) const;

 private:
  std::vector<SceneryLayer> layers;

  STEELHOLD_FIELDS(Scenery, Asset, layers)
};

}  // namespace engine
