#include "level/run/LevelManager.h"

namespace game {

STEELHOLD_REGISTER(LevelManager)

}  // namespace game
