#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The kinds of level. Each is served by a squad controller template of its own.
STEELHOLD_ENUM(LevelType, None, Default, Technique, TowerDefence);

}  // namespace game
