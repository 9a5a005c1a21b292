/*
 * Turns the points of a road into a curve and lays a flat, soft-edged band along it as the road's
 * own mesh. WhenLoaded takes the curve from Centreline, so the band follows the same line that
 * other callers of that method get. The content keys are rewritten into plain component data, and
 * one glow material serves as the default for all roads.
 */
#include "engine/render/ground/Road.h"

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/render/Material.h"
#include "engine/render/ground/FlatShapes.h"

namespace engine {
namespace {

constexpr float STEP = 0.35f;
constexpr float GLOW_HEIGHT = 0.02f, GLOW_FEATHER = 0.6f;

Global<Ref<Material>> glowMaterial;

// A cubic that gives `from` at t = 0 and `to` at t = 1. The outer points only shape the slope at
// the ends, so neighbouring stretches meet without a kink.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return from + 0.5f * t *
                    (to - before +
                     t * (2.0f * before - 5.0f * from + 4.0f * to - after +
                          t * (3.0f * (from - to) + after - before)));
}

/// What `key: value` stands for: a component with that value in one field.
DataNode Shorthand(const DataNode& value, const char* component, const char* field) {
  // `clearing: 2.4` becomes `components: {Clearing: {radius: 2.4}}`.
  return value.MakeMap({{"components", value.MakeMap({{component, value.MakeMap({{field, value}})}})}});
}

const ObjectKey ROAD("road",
                     [](const DataNode& object) { return Shorthand(object["road"], "Road", "points"); });
const ObjectKey CLEARING("clearing", [](const DataNode& object) {
  return Shorthand(object["clearing"], "Clearing", "radius");
});
const ObjectKey GROVE("grove",
                      [](const DataNode& object) { return Shorthand(object["grove"], "Grove", "radius"); });

}  // namespace

STEELHOLD_REGISTER(Road)
STEELHOLD_REGISTER(Clearing)
STEELHOLD_REGISTER(Grove)

std::vector<Vec2> Road::Centreline() const {
  if (points.size() < 2) return {};
  std::vector<Vec2> line;
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; i++) {
    const Vec2 from = points[i], to = points[i + 1];
    // The ends have no further neighbour, so one is made by mirroring, which lets the curve run
    // straight out at its tips.
    const Vec2 before = i > 0 ? points[i - 1] : 2.0f * from - to;
    const Vec2 after = i + 1 < last ? points[i + 2] : 2.0f * to - from;
    // Points 1 apart give 3 steps. Two equal points give none, so the division below never meets a
    // zero.
    const int steps = CeilToInt(Distance(from, to) / STEP);
    for (int step = 0; step < steps; step++) {
      line.push_back(
          CatmullRom(before, from, to, after, static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  // Each stretch leaves out its end, as the next one starts there; the last end is added here.
  line.push_back(points.back());
  return line;
}

void Road::WhenLoaded() {
  const std::vector<Vec2> line = Centreline();
  FlatShapes band(GLOW_HEIGHT);
  band.Ribbon(
      line,
      [&](float) {
        // The solid middle is narrowed by the feather on both sides: a width of 3.7 gives -1.25 to
        // 1.25.
        return FlatShapes::Span{-width / 2 + GLOW_FEATHER, width / 2 - GLOW_FEATHER};
      },
      GLOW_FEATHER, WHITE);
  SetMesh(std::make_shared<Mesh>(band.ToMesh()));
  castsShadows = false;
}

void Road::Validate(Validator& validator) const {
  validator.Require(points.size() >= 2, "a road needs two points");
  validator.Require(width > 0, "a road needs a width");
}

Material& Road::DefaultMaterial() const {
  if (!*glowMaterial) *glowMaterial = Content::LoadAsset<Material>("roadGlow");
  return **glowMaterial;
}

}  // namespace engine
