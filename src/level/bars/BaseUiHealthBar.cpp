/*
 * Registers the shared bar base, whose Initialize just keeps the unit.
 */
#include "level/bars/BaseUiHealthBar.h"

namespace game {

STEELHOLD_REGISTER(BaseUiHealthBar)

}  // namespace game
