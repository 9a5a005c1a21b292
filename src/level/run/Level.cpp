#include "level/run/Level.h"

namespace game {

STEELHOLD_REGISTER(Level)

}  // namespace game
