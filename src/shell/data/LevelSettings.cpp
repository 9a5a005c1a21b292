/*
 * Registers the two settings classes, whose fields and defaults stand in the header.
 */
#include "shell/data/LevelSettings.h"

namespace game {

STEELHOLD_REGISTER(ResourcesFlySettings)
STEELHOLD_REGISTER(CommonLevelSettings)

}  // namespace game
