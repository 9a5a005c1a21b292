#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace playtest {

/// Where the squad's leader can walk, as a grid that is felt out with physics queries as far as it is
/// needed. It remembers what it has felt, so make a new one when buildings may have come or gone.
class FieldMap {
 public:
  /// The way to walk in to get to `to`, round whatever stands between; failing that, as near as it gets.
  engine::Vec3 Heading(engine::Vec3 from, engine::Vec3 to);
  /// The place with the highest score among those within walking distance.
  engine::Vec3 BestPlace(engine::Vec3 from, const std::function<float(engine::Vec3)>& score);

 private:
  using Cell = std::pair<int, int>;
  /// For each cell that was reached, the one before it.
  using Trail = std::map<Cell, Cell>;

  static Cell CellAt(engine::Vec3 position);
  static engine::Vec3 CentreOf(Cell cell);

  bool IsBlocked(Cell cell);
  bool IsClear(engine::Vec3 from, engine::Vec3 to);
  /// How near a goal inside a building can be approached.
  float DistanceToOpenGround(engine::Vec3 position);
  /// Spreads out from `start`, drawn by `remaining`, and gives the cell where that is least.
  Cell Search(Cell start, const std::function<float(engine::Vec3)>& remaining, float enough, Trail& trail);

  std::map<Cell, bool> blocked;
};

}  // namespace playtest
