#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The tabs of the menu.
STEELHOLD_ENUM(MenuPartType, None, Shop, Game, Squad, Towers);

}  // namespace game
