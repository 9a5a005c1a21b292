#include "level/run/SaveBaseLevel.h"

#include "level/run/InGameBase.h"

namespace game {

STEELHOLD_REGISTER(SaveBaseLevel)

}  // namespace game
