// The compact keys that keep a level's file short: `field`, `waves`, `lane` and `wall`.

#include "engine/assets/Content.h"
#include "engine/render/ground/Road.h"
#include "foundation/Prelude.h"
#include "shell/data/GameTypes.h"

namespace game {
namespace {

/// Metres of field behind the main base, which stands at the origin.
constexpr float REAR_DEPTH = 8;
/// Metres of scenery around the field: as far as the camera sees from its edge.
constexpr float BORDER_DEPTH = 20;
/// The fence stands this far inside the field, so that the trees never hide the squad.
constexpr float FENCE_INSET = 0.8f;
constexpr float FENCE_THICKNESS = 4, FENCE_HEIGHT = 12;
/// The floor reaches this far beyond the field, for what is thrown or spawned outside it.
constexpr float FLOOR_MARGIN = 30;
constexpr float FLOOR_FRICTION = 0.6f;
/// A road runs on this far beyond the place where its enemies appear.
constexpr float ROAD_RUN_OUT = 24;
/// Metres between the points of a lane.
constexpr float LANE_STEP = 2.5f;
constexpr float WALL_SECTION_LENGTH = 3;

DataNode Numbers(const DataNode& key, Vec3 vector) { return key.MakeNumbers({vector.x, vector.y, vector.z}); }

Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

DataNode WithComponents(const DataNode& key, std::vector<DataNode::Entry> components) {
  return key.MakeMap({{"components", key.MakeMap(std::move(components))}});
}

std::vector<Vec2> ReadLine(const DataNode& key) {
  auto points = Content::Read<std::vector<Vec2>>(key);
  if (points.size() < 2) key.Fail("a line needs two points");
  return points;
}

// ---- field

DataNode Slab(const DataNode& key, const char* layer, Vec3 centre, Vec3 size, float friction = 0) {
  const DataNode box = key.MakeMap({{"size", Numbers(key, size)}, {"friction", key.MakeNumber(friction)}});
  return WithComponents(key, {{"BoxCollider", box}})
      .With("layer", key.MakeText(layer))
      .With("at", Numbers(key, centre));
}

DataNode FloorAndFences(const DataNode& key, Vec2 size) {
  const Vec2 reach = (size + FENCE_THICKNESS) / 2.0f - FENCE_INSET;
  const Vec3 alongX{size.x + 2 * FENCE_THICKNESS, FENCE_HEIGHT, FENCE_THICKNESS};
  const Vec3 alongZ{FENCE_THICKNESS, FENCE_HEIGHT, size.y};
  return key.MakeMap(
      {{"Floor", Slab(key, "Ground", -UP, OnGround(size + 2 * FLOOR_MARGIN) + UP * 2.0f, FLOOR_FRICTION)},
       {"NorthFence", Slab(key, "Barrier", FORWARD * reach.y, alongX)},
       {"SouthFence", Slab(key, "Barrier", -FORWARD * reach.y, alongX)},
       {"EastFence", Slab(key, "Barrier", RIGHT * reach.x, alongZ)},
       {"WestFence", Slab(key, "Barrier", -RIGHT * reach.x, alongZ)}});
}

DataNode ExpandField(const DataNode& object) {
  const DataNode& key = object["field"];
  const auto size = Content::Read<Vec2>(key);
  const auto weather =
      object["weather"] ? Content::Read<WeatherType>(object["weather"]) : WeatherType::Default;
  const bool isThemed = weather != WeatherType::Default;
  const std::string theme = isThemed ? ToLower(NameOf(weather)) : "forest";

  DataNode ground = key.MakeMap({{"size", key},
                                 {"border", key.MakeNumber(BORDER_DEPTH)},
                                 {"scenery", key.MakeText("scenery/" + theme)}});
  if (object["seed"]) ground = ground.With("seed", object["seed"]);
  const DataNode environment = isThemed ? key.MakeMap({{"theme", key.MakeText(theme)}}) : key.MakeMap();
  const DataNode land = WithComponents(key, {{"Environment", environment}, {"Ground", ground}})
                            .With("at", Numbers(key, FORWARD * (size.y / 2 - REAR_DEPTH)))
                            .With("children", FloorAndFences(key, size));
  return WithComponents(key,
                        {{"SaveBaseLevel", key.MakeMap({{"weatherType", key.MakeText(NameOf(weather))}})}})
      .With("children", key.MakeMap({{"Land", land}}));
}

// ---- waves and lanes

DataNode ExpandWaves(const DataNode& object) {
  const DataNode& key = object["waves"];
  return WithComponents(key, {{"WaveController", key.MakeMap({{"waveInfos", key}})}});
}

/// Evenly spaced along the road's curve, from the given start to the road's end.
std::vector<Vec2> LanePoints(const std::vector<Vec2>& roadPoints, Vec2 start) {
  Road road;
  road.points = roadPoints;
  const std::vector<Vec2> line = road.Centreline();
  std::vector<Vec2> points{start};
  for (auto point = std::ranges::find(line, start); point != line.end(); ++point) {
    if (Distance(*point, points.back()) >= LANE_STEP || point + 1 == line.end()) points.push_back(*point);
  }
  return points;
}

DataNode ExpandLane(const DataNode& object) {
  const DataNode& key = object["lane"];
  std::vector<Vec2> road = ReadLine(key);
  const Vec2 start = road[0];
  road.insert(road.begin(), start + Normalized(start - road[1]) * ROAD_RUN_OUT);

  std::vector<DataNode> roadPoints, lanePoints;
  for (const Vec2& point : road) roadPoints.push_back(key.MakeNumbers({point.x, point.y}));
  for (const Vec2& point : LanePoints(road, start)) lanePoints.push_back(Numbers(key, OnGround(point)));
  const DataNode points = key.MakeMap({{"repeat", key.MakeList(std::move(lanePoints))}});
  return key.MakeMap(
      {{"road", key.MakeList(std::move(roadPoints))}, {"children", key.MakeMap({{"Point", points}})}});
}

// ---- wall

DataNode ExpandWall(const DataNode& object) {
  const DataNode& key = object["wall"];
  const std::vector<Vec2> corners = ReadLine(key);
  std::vector<DataNode> sections;
  for (std::size_t i = 1; i < corners.size(); i++) {
    const Vec3 from = OnGround(corners[i - 1]), stretch = OnGround(corners[i]) - from;
    const int count = std::max(RoundToInt(Length(stretch) / WALL_SECTION_LENGTH), 1);
    const Vec3 step = stretch / static_cast<float>(count);
    for (int section = 0; section < count; section++) {
      sections.push_back(
          key.MakeMap({{"at", Numbers(key, from + step * (static_cast<float>(section) + 0.5f))},
                       {"turn", Numbers(key, UP * SignedAngle(RIGHT, step, UP))},
                       {"scale", Numbers(key, {Length(step) / WALL_SECTION_LENGTH, 1, 1})}}));
    }
  }
  const DataNode section = key.MakeMap(
      {{"extends", key.MakeText("stronghold/Wall")}, {"repeat", key.MakeList(std::move(sections))}});
  return key.MakeMap({{"children", key.MakeMap({{"Section", section}})}});
}

const ObjectKey FIELD("field", &ExpandField, {"weather", "seed"});
const ObjectKey WAVES("waves", &ExpandWaves);
const ObjectKey LANE("lane", &ExpandLane);
const ObjectKey WALL("wall", &ExpandWall);

}  // namespace
}  // namespace game
