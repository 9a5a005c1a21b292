#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace game {

class BaseAnimation;
class VehicleActivator;

/// A landing pad that offers one vehicle after another, each for an advert or a ticket, and counts down to
/// the next. It draws them from a shuffled list, so every kind comes once before any comes again.
class SpawnVehicleController : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override { SpawnAfter(delayForSpawn); }
  void EachFrame() override;

 private:
  void SpawnAfter(float seconds);
  void Spawn();
  const VehicleActivator& NextTemplate();
  void Activator_OnVehicleKill();

  /// Templates.
  std::vector<Ref<VehicleActivator>> vehicleActivators;
  /// Seconds of game time: to the first vehicle, and from a vehicle's death to its removal and to the next.
  float delayForSpawn = 0;
  float delayForDestroyActivator = 6;
  float delayForRespawn = 0;
  /// The markings, which are hidden while a vehicle is out, and the countdown.
  Ref<BaseAnimation> zoneAnimation;
  Ref<BaseAnimation> timerAnimation;
  Ref<Label> timerText;

  /// The templates that have not had their turn.
  std::vector<Ref<VehicleActivator>> shufflesActivators;
  Ref<VehicleActivator> createdActivator;
  Tween delayedSpawnTWeen;

  STEELHOLD_FIELDS(SpawnVehicleController, Component, vehicleActivators, delayForSpawn,
                   delayForDestroyActivator, delayForRespawn, zoneAnimation, timerAnimation, timerText)
};

}  // namespace game
