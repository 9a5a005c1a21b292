#pragma once

#include <string_view>

#include "playtest/driver/Driver.h"

namespace game {
class SaveBaseLevel;
}

namespace bench {

/// The whole game in one level, with a squad of six on its feet and a tower of two stars on every place.
/// The defenders cannot die, so the fight lasts as long as it is measured. What goes wrong throws.
class Battle {
 public:
  /// The path is that of a template, such as "levels/Level4".
  explicit Battle(std::string_view levelPath);

  playtest::Driver& Game() { return game; }
  static game::SaveBaseLevel& Level();

 private:
  playtest::Driver game;
};

}  // namespace bench
