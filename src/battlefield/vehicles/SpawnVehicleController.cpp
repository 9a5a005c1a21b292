/*
 * Runs a cycle of countdown, vehicle and countdown again. A single tween holds the wait and feeds
 * the timer's text, and its end spawns the next vehicle. The death of that vehicle brings back the
 * markings and the timer and starts the next wait.
 */
#include "battlefield/vehicles/SpawnVehicleController.h"

#include "battlefield/vehicles/VehicleActivator.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/text/TimeConvertExtensions.h"

namespace game {

STEELHOLD_REGISTER(SpawnVehicleController)

void SpawnVehicleController::Validate(Validator& validator) const {
  validator.Require(!vehicleActivators.empty(), "the pad needs at least one vehicle");
  validator.Require(zoneAnimation && timerAnimation && timerText, "a link of the vehicle pad is missing");
}

void SpawnVehicleController::EachFrame() {
  if (!delayedSpawnTWeen) return;
  const int seconds = ToInt(delayedSpawnTWeen.Duration() - delayedSpawnTWeen.Elapsed());
  timerText->SetText(MinutesText(seconds));
}

void SpawnVehicleController::SpawnAfter(float seconds) {
  delayedSpawnTWeen = After(seconds, this, &SpawnVehicleController::Spawn);
}

void SpawnVehicleController::Spawn() {
  timerAnimation->Hide();
  createdActivator = Instantiate(NextTemplate(), {Object().Position(), Object().Rotation(), &Object()});
  createdActivator->SetIsAutoSpawn(false);
  createdActivator->MakeRewarded();
  // Both subscriptions are made before SpawnUnit, so nothing raised during the spawn is missed.
  createdActivator->OnUsed.Subscribe(this, [this] { zoneAnimation->Hide(); });
  createdActivator->OnVehicleKill.Subscribe(this, &SpawnVehicleController::Activator_OnVehicleKill);
  createdActivator->SpawnUnit({});
}

const VehicleActivator& SpawnVehicleController::NextTemplate() {
  if (shufflesActivators.empty()) shufflesActivators = vehicleActivators;
  // The drawn template leaves the list, which is refilled once empty. The last of one round can
  // therefore also be the first of the next.
  return *Extensions::RandomValue(shufflesActivators, true);
}

void SpawnVehicleController::Activator_OnVehicleKill() {
  // Removal and respawn count from the same moment: with delays of 6 and 10, the wreck is gone 4
  // seconds before the next vehicle.
  createdActivator->Object().Destroy(delayForDestroyActivator);
  zoneAnimation->Show();
  timerAnimation->Show();
  SpawnAfter(delayForRespawn);
}

}  // namespace game
