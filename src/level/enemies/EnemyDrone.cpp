/*
 * Turns the propellers by elapsed time, so their speed doesn't depend on the frame rate.
 */
#include "level/enemies/EnemyDrone.h"

namespace game {

STEELHOLD_REGISTER(EnemyDrone)

void EnemyDrone::EachFrame() {
  Enemy::EachFrame();
  if (isAlive) dronePropeller.AddYAngle(propellerRotationSpeed * Time::Delta());
}

}  // namespace game
