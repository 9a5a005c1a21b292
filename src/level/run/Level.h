#pragma once

#include "combat/squad/LevelType.h"
#include "shell/data/GameTypes.h"

namespace game {

/// The root of a level's template, which the `LevelManager` instantiates.
class Level : public Component {
 public:
  game::LevelType LevelType() const { return levelType; }
  game::WeatherType WeatherType() const { return weatherType; }

 protected:
  game::LevelType levelType = game::LevelType::None;
  game::WeatherType weatherType = game::WeatherType::Default;

  STEELHOLD_FIELDS(Level, Component, levelType, weatherType)
};

}  // namespace game
