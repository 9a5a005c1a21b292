#pragma once

#include "foundation/Prelude.h"

namespace game {

class TriggerCollisionChecker;

/// An enemy's patrol and ambush settings, packed so that another enemy can take them over.
struct UnitReplaceParameters {
  std::vector<Ref<SceneObject>> patrolPoints;
  float patrolDelay = 0;
  bool respawnOnlyIfVisible = false;
  bool isAmbush = false;
  Ref<TriggerCollisionChecker> ambushChecker;
  Curve flyCurve;
};

}  // namespace game
