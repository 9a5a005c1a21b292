#include "engine/render/ground/Scenery.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float FRINGE_WIDTH = 1.5f;
constexpr float CLUMP_RADIUS = 0.55f;
/// How far a spot strays from the middle of its cell, in spacings.
constexpr float JITTER = 0.42f;
/// Props may come this close, as a share of their radii together: crowns may mingle, trunks may not.
constexpr float CROWDING = 0.55f;
/// Keeps long shadows off the edge of the painted ground, which repeats outwards.
constexpr float EDGE_MARGIN = 5;
/// The camera looks from -z, so a prop hides this many of its heights of the ground beyond it.
constexpr float HIDDEN_BEHIND = 0.6f;

bool IsAtHome(Habitat habitat, const GroundPlan& plan, Vec2 place) {
  const float toBorder = plan.DistanceToBorder(place);
  switch (habitat) {
    case Habitat::Border:
      return toBorder < 0;
    case Habitat::Fringe:
      return std::abs(toBorder) < FRINGE_WIDTH;
    case Habitat::Field:
      return toBorder > -FRINGE_WIDTH;
    case Habitat::Road:
      return plan.DistanceToRoad(place) < 0;
  }
  return false;
}

class Scatterer {
 public:
  explicit Scatterer(const GroundPlan& plan) : plan(plan), random(plan.seed) {}

  void AddLayer(const SceneryLayer& layer) {
    const Vec2 reach = plan.halfSize - EDGE_MARGIN;
    const glm::ivec2 cells(reach * 2.0f / layer.spacing);
    for (int row = 0; row < cells.y; row++) {
      for (int column = 0; column < cells.x; column++) {
        const Vec2 stray{random.Range(-JITTER, JITTER), random.Range(-JITTER, JITTER)};
        const Vec2 spot = (Vec2(column, row) + 0.5f + stray) * layer.spacing - reach;
        if (!IsAtHome(layer.where, plan, spot)) continue;
        TryToPlace(layer, spot);
        for (int more = random.Range(0, layer.clump); more > 0; more--) {
          TryToPlace(layer, spot + random.InUnitCircle() * CLUMP_RADIUS);
        }
      }
    }
  }

  std::vector<Scenery::Prop> props;

 private:
  void TryToPlace(const SceneryLayer& layer, Vec2 place) {
    const Mesh& model = *layer.models[random.Range(0, static_cast<int>(layer.models.size()))];
    const Vec3 scale = Vec3(1, layer.stretch, 1) * random.Range(layer.scale.x, layer.scale.y);
    const Quat turn = AngleAxis(random.Range(0.0f, 360.0f), UP);
    const Vec3 size = model.LocalBounds().Size() * scale;
    const float radius = std::max(size.x, size.z) / 2;

    for (const Vec2& covered : {place, place + Vec2(0, size.y * HIDDEN_BEHIND)}) {
      if (plan.DistanceToClearing(covered) < radius) return;
      if (layer.where != Habitat::Road && plan.DistanceToRoad(covered) < radius) return;
    }
    for (const Scenery::Prop& other : props) {
      if (Distance(other.place, place) < (other.radius + radius) * CROWDING) return;
    }
    props.push_back({&model, ComposeMatrix({place.x, 0, place.y}, turn, scale), place, radius});
  }

  const GroundPlan& plan;
  RandomSource random;
};

}  // namespace

void SceneryLayer::Validate(Validator& validator) const {
  validator.Require(!models.empty(), "a layer of scenery needs a model");
  validator.Require(spacing >= 0.5f, "spacing must be at least 0.5");
}

STEELHOLD_REGISTER(Scenery)

std::vector<Scenery::Prop> Scenery::Scatter(const GroundPlan& plan) const {
  Scatterer scatterer(plan);
  for (const SceneryLayer& layer : layers) scatterer.AddLayer(layer);
  return std::move(scatterer.props);
}

}  // namespace engine
