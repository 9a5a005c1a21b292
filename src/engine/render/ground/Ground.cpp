#include "engine/render/ground/Ground.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/render/Material.h"
#include "engine/render/ground/GroundTexture.h"
#include "engine/render/ground/Road.h"

namespace engine {
namespace {

/// Scenery is merged into tiles of this size, each one draw call that is culled as a whole.
constexpr Vec2 TILE_SIZE{7, 10};
/// Plain ground beyond the scenery, where long shadows end.
constexpr float VERGE = 5;
/// A normal lower than this faces the ground.
constexpr float UNDERSIDE = -0.8f;
constexpr float HORIZON = 300;
constexpr float LARGEST_FIELD = 400;
// What stands on the ground is drawn first, so that no pixel is shaded only to be covered.
constexpr int SCENERY_ORDER = 100, SURFACE_ORDER = 101;

const PropertyId MAIN_TEXTURE("_MainTex");

MeshData SurfaceOf(Vec2 halfSize) {
  MeshData surface{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec2 place = corner * (halfSize + HORIZON);
    surface.vertices.push_back({{place.x, 0, place.y}, UP, place / halfSize * 0.5f + 0.5f});
  }
  return surface;
}

/// Every camera looks down on the ground, and triangles are the budget.
void DropUndersides(MeshData& mesh) {
  std::vector<std::uint32_t> kept;
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    const bool isUnderside = std::all_of(
        corner, corner + 3, [&](std::uint32_t index) { return mesh.vertices[index].normal.y < UNDERSIDE; });
    if (!isUnderside) kept.insert(kept.end(), corner, corner + 3);
  }
  mesh.indices = std::move(kept);
}

/// The props of each tile, by place.
std::vector<std::vector<Scenery::Prop>> SortIntoTiles(const std::vector<Scenery::Prop>& props) {
  std::map<std::pair<int, int>, std::vector<Scenery::Prop>> byPlace;
  for (const Scenery::Prop& prop : props) {
    const Vec2 tile = prop.place / TILE_SIZE;
    byPlace[{FloorToInt(tile.y), FloorToInt(tile.x)}].push_back(prop);
  }
  std::vector<std::vector<Scenery::Prop>> tiles;
  for (auto& [place, tile] : byPlace) tiles.push_back(std::move(tile));
  return tiles;
}

MeshData Merge(const std::vector<Scenery::Prop>& props) {
  MeshData merged;
  for (const Scenery::Prop& prop : props) merged.Append(prop.model->Data(), prop.transform);
  DropUndersides(merged);
  merged.castsShadows = false;
  return merged;
}

}  // namespace

struct Ground::Generated {
  std::unique_ptr<Mesh> surface;
  std::unique_ptr<GroundTexture> texture;
  std::unique_ptr<Material> surfaceMaterial;
  std::vector<std::unique_ptr<Mesh>> tiles;
  /// What each tile merges; its shadow is made from them too.
  std::vector<std::vector<Scenery::Prop>> tileProps;
  Ref<Material> sceneryMaterial;
};

STEELHOLD_REGISTER(Ground)

Ground::Ground() = default;
Ground::~Ground() = default;

void Ground::Submit(DrawList& list) const {
  const Generated& land = Land();
  const MeshInstance here{Object().DrawnMatrix()};
  list.AddMeshes(*land.surface, *land.surfaceMaterial, {&here, 1}, {.order = SURFACE_ORDER});
  for (const auto& tile : land.tiles) {
    if (!list.IsVisible(tile->LocalBounds().Transformed(here.transform))) continue;
    list.AddMeshes(*tile, *land.sceneryMaterial, {&here, 1}, {.order = SCENERY_ORDER});
  }
}

void Ground::WarmUp() const {
  if (!IsActiveAndEnabled()) return;
  Land().texture->OnDevice();
  for (const auto& tile : Land().tiles) tile->OnDevice();
}

void Ground::WhenLoaded() {
  const SceneObject& level = Object().Parent() ? *Object().Parent() : Object();
  roads = level.GetComponentsInChildren<Road>(Search::All);
  clearings = level.GetComponentsInChildren<Clearing>(Search::All);
  groves = level.GetComponentsInChildren<Grove>(Search::All);
}

void Ground::Validate(Validator& validator) const {
  validator.Require(std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= LARGEST_FIELD,
                    fmt::format("a field measures up to {} m each way", LARGEST_FIELD));
  validator.Require(border >= 0 && border <= LARGEST_FIELD, "the border is out of range");
}

GroundPlan Ground::MakePlan() const {
  const auto placeOf = [this](const Component& feature, Vec2 local = {}) {
    const Vec3 point = Object().ToLocalPoint(feature.Object().ToWorldPoint({local.x, 0, local.y}));
    return Vec2(point.x, point.z);
  };
  GroundPlan plan{.halfField = size / 2.0f, .halfSize = size / 2.0f + border + VERGE, .seed = seed};
  for (const Ref<Road>& road : roads) {
    if (!road) continue;
    GroundPlan::Track& track = plan.roads.emplace_back(GroundPlan::Track{road->Centreline(), road->width});
    for (Vec2& point : track.line) point = placeOf(*road, point);
  }
  for (const Ref<Clearing>& clearing : clearings) {
    if (clearing) plan.clearings.push_back({placeOf(*clearing), clearing->radius, clearing->isBare});
  }
  for (const Ref<Grove>& grove : groves) {
    if (grove) plan.groves.push_back({placeOf(*grove), grove->radius});
  }
  return plan;
}

const Ground::Generated& Ground::Land() const {
  if (generated) return *generated;
  GroundPlan plan = MakePlan();
  std::vector<Scenery::Prop> props = scenery ? scenery->Scatter(plan) : std::vector<Scenery::Prop>();

  auto land = std::make_unique<Generated>();
  land->surface = std::make_unique<Mesh>(SurfaceOf(plan.halfSize));
  land->tileProps = SortIntoTiles(props);
  // Merged, a level's scenery comes to megabytes that only the device reads after the upload. The shadows are
  // baked from the props, a tile at a time.
  for (const auto& tileProps : land->tileProps) {
    land->tiles.push_back(Mesh::KeptOnDevice([&tileProps] { return Merge(tileProps); }));
  }
  const Vec3 towardsSun = Inverse(Object().Rotation()) * Lighting().towardsSun;
  // The props live as long as the texture, beside it.
  auto castShadows = [tiles = &land->tileProps,
                      towardsSun](const std::function<void(const FlatShapes&)>& paint) {
    for (const auto& tileProps : *tiles) {
      FlatShapes shadow;
      shadow.Silhouette(Merge(tileProps), towardsSun);
      paint(shadow);
    }
  };
  land->texture = std::make_unique<GroundTexture>(std::move(plan), std::move(props), std::move(castShadows));
  land->surfaceMaterial = Content::LoadAsset<Material>("ground")->Copy();
  land->surfaceMaterial->SetTexture(MAIN_TEXTURE, land->texture.get());
  land->sceneryMaterial = Content::LoadAsset<Material>("scenery");
  return *(generated = std::move(land));
}

}  // namespace engine
