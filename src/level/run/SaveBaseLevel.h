#pragma once

#include "level/run/Level.h"

namespace game {

class InGameBase;

/// A level in which the main base has to outlast every wave.
class SaveBaseLevel : public Level {
 public:
  InGameBase& MainBase() const { return *mainBase; }
  bool IsTowerDefenceLevel() const { return levelType == game::LevelType::TowerDefence; }

 private:
  Ref<InGameBase> mainBase;

  STEELHOLD_FIELDS(SaveBaseLevel, Level, mainBase)
};

}  // namespace game
