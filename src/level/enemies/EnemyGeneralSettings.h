#pragma once

#include "foundation/core/ScriptableObjectSingleton.h"

namespace game {

/// The lane of the enemies whose step is at least the start and less than the end.
struct MovementOffsetInfo {
  float startSpeedCoefficient = 0;
  float endSpeedCoefficient = 0;
  float xOffset = 0;

  STEELHOLD_RECORD(MovementOffsetInfo, startSpeedCoefficient, endSpeedCoefficient, xOffset)
};

/// Keeps enemies of different speeds in different lanes of a road, so that the fast can pass the slow.
class EnemyGeneralSettings : public ScriptableObjectSingleton<EnemyGeneralSettings> {
 public:
  /// 0 when no lane takes that speed.
  float GetXOffsetBySpeedCoefficient(float speed) const;

 private:
  std::vector<MovementOffsetInfo> movementOffsetInfos;

  STEELHOLD_FIELDS(EnemyGeneralSettings, Asset, movementOffsetInfos)
};

}  // namespace game
