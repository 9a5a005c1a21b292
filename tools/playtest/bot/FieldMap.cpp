/*
 * Finds walking directions on a grid of 0.8 m cells by asking the physics engine, cell by cell,
 * whether something solid or water is there. Heading tries the straight line first. If that is
 * blocked, it searches outwards from the start and follows the trail back to a cell that can be
 * walked to directly. BestPlace runs the same search with a score instead of a distance. Both
 * share the answers kept in `blocked`, so later calls on the same map need fewer queries.
 */
#include "playtest/bot/FieldMap.h"

#include <array>
#include <queue>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Flat.h"

namespace playtest {
namespace {

using engine::Vec3;
using game::Flat;

// Metres. The probe is wider than the leader, so that no diagonal step cuts a corner.
constexpr float CELL_SIZE = 0.8f;
constexpr float PROBE_RADIUS = 0.85f;
// With the radius of 0.85 the sphere spans 0.15 to 1.85 m above the place, so a floor at that
// height does not count as solid.
constexpr float PROBE_HEIGHT = 1;
/// Cells from its middle to its edge.
constexpr int LARGEST_BUILDING = 6;
/// Bounds a search for something that cannot be reached.
constexpr std::size_t MOST_CELLS = 6000;
/// Half the width of a full squad, at the height of its knees.
constexpr Vec3 WADING_PROBE{1.7f, 0.1f, 1.7f};
constexpr float KNEE_HEIGHT = 0.4f;

bool IsSolid(Vec3 place) {
  // One slot is enough, since only whether anything was hit matters.
  std::array<engine::Collider*, 1> buffer{};
  const engine::LayerMask solids = engine::Physics::LayersMeeting(engine::Layers::IndexOf("Leader"));
  return !engine::Physics::OverlapSphere(place + engine::UP * PROBE_HEIGHT, PROBE_RADIUS, solids, buffer,
                                         engine::Triggers::Skip)
              .empty();
}

bool IsNearWater(Vec3 place) {
  return std::ranges::any_of(std::array{"Water", "Ice"}, [place](const char* layer) {
    const auto mask = engine::LayerMask::Only(engine::Layers::IndexOf(layer));
    return !engine::Physics::OverlapBox(place + engine::UP * KNEE_HEIGHT, WADING_PROBE, engine::NO_ROTATION,
                                        mask)
                .empty();
  });
}

}  // namespace

FieldMap::Cell FieldMap::CellAt(Vec3 position) {
  // Rounds to the nearest centre: x = 2.1 gives 2.625, so column 3, whose centre is at 2.4.
  return {engine::RoundToInt(position.x / CELL_SIZE), engine::RoundToInt(position.z / CELL_SIZE)};
}

Vec3 FieldMap::CentreOf(Cell cell) { return Vec3(cell.first, 0, cell.second) * CELL_SIZE; }

bool FieldMap::IsBlocked(Cell cell) {
  const auto [known, isNew] = blocked.try_emplace(cell);
  if (isNew) known->second = IsSolid(CentreOf(cell)) || IsNearWater(CentreOf(cell));
  return known->second;
}

bool FieldMap::IsClear(Vec3 from, Vec3 to) {
  while (from != to) {
    // The last step tests the cell of `to` as well, so a goal inside a building makes the line
    // unclear.
    from = engine::MoveTowards(from, to, CELL_SIZE / 2);
    if (IsBlocked(CellAt(from))) return false;
  }
  return true;
}

float FieldMap::DistanceToOpenGround(Vec3 position) {
  const auto [x, z] = CellAt(position);
  // Stays so when all 13 by 13 cells are blocked. Heading's search then settles for its start.
  float least = engine::Physics::NO_LIMIT;
  for (int dx = -LARGEST_BUILDING; dx <= LARGEST_BUILDING; dx++) {
    for (int dz = -LARGEST_BUILDING; dz <= LARGEST_BUILDING; dz++) {
      const Cell cell{x + dx, z + dz};
      if (!IsBlocked(cell)) least = std::min(least, engine::Distance(CentreOf(cell), position));
    }
  }
  return least;
}

FieldMap::Cell FieldMap::Search(Cell start, const std::function<float(Vec3)>& remaining, float enough,
                                Trail& trail) {
  using Visit = std::tuple<float, float, Cell>;  // estimate, metres walked, cell
  std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
  open.emplace(0, 0, start);
  trail[start] = start;
  std::pair best{remaining(CentreOf(start)), start};

  while (!open.empty() && trail.size() < MOST_CELLS && best.first > enough) {
    const auto [estimate, walked, cell] = open.top();
    open.pop();
    for (const int dx : {-1, 0, 1}) {
      for (const int dz : {-1, 0, 1}) {
        const Cell next{cell.first + dx, cell.second + dz};
        // The trail doubles as the set of visited cells and the first way to a cell is kept, so
        // the result is walkable but not always the shortest. The start is not tested, which lets
        // a leader in a blocked cell walk out.
        if (IsBlocked(next) || !trail.try_emplace(next, cell).second) continue;
        const float left = remaining(CentreOf(next));
        const float way = walked + engine::Distance(CentreOf(cell), CentreOf(next));
        open.emplace(way + left, way, next);
        best = std::min(best, {left, next});
      }
    }
  }
  return best.second;
}

Vec3 FieldMap::Heading(Vec3 from, Vec3 to) {
  from = Flat(from);
  to = Flat(to);
  if (IsClear(from, to)) return to - from;

  const Cell start = CellAt(from);
  const auto distanceLeft = [to](Vec3 place) { return engine::Distance(place, to); };
  Trail trail;
  Cell cell = Search(start, distanceLeft, DistanceToOpenGround(to) + CELL_SIZE / 2, trail);
  // No cell is nearer than the one underfoot, so only the straight line is left.
  if (cell == start) return to - from;
  while (trail[cell] != start && !IsClear(from, CentreOf(cell))) cell = trail[cell];
  return CentreOf(cell) - from;
}

Vec3 FieldMap::BestPlace(Vec3 from, const std::function<float(Vec3)>& score) {
  Trail trail;
  const auto cost = [&score](Vec3 place) { return -score(place); };
  // Search looks for the least, hence the negated score. With no score good enough to stop at, it
  // goes on until the cells or MOST_CELLS run out.
  return CentreOf(Search(CellAt(from), cost, -engine::Physics::NO_LIMIT, trail));
}

}  // namespace playtest
