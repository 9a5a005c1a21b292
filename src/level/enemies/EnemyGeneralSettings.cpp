/*
 * Finds the x offset for a speed; where ranges overlap, the first in the list wins.
 */
#include "level/enemies/EnemyGeneralSettings.h"

namespace game {

STEELHOLD_REGISTER(EnemyGeneralSettings)

float EnemyGeneralSettings::GetXOffsetBySpeedCoefficient(float speed) const {
  for (const MovementOffsetInfo& lane : movementOffsetInfos) {
    if (speed >= lane.startSpeedCoefficient && speed < lane.endSpeedCoefficient) return lane.xOffset;
  }
  return 0;
}

}  // namespace game
