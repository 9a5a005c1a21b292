/*
 * Keeps each rotor's angles itself and writes them back after every step.
 */
#include "combat/units/DronePropeller.h"

namespace game {

void DronePropeller::AddYAngle(float addedAngle) {
  if (eulerAngles.empty()) {
    for (const auto& propeller : propellers) eulerAngles.push_back(propeller->Euler());
  }
  for (std::size_t i = 0; i < propellers.size(); i++) {
    // 350 plus 20 wraps to 10.
    eulerAngles[i].y = Repeat(eulerAngles[i].y + addedAngle, 360);
    propellers[i]->SetEuler(eulerAngles[i]);
  }
}

}  // namespace game
