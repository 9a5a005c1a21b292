#pragma once

// The chests that cost nothing but a moment's standing beside them.

#include <string>

#include "battlefield/chests/BaseChest.h"
#include "battlefield/chests/ParachuteDrop.h"

namespace engine {
class Image;
}

namespace game {

class RewardedChestView;

/// A chest that opens once the squad's leader has stood in its zone for `openTime`. Leaving the zone, or
/// losing the whole squad, starts the count again.
class ResourcesBuilding : public BaseChest {
 public:
  void CharacterExit();

  void PrepareToLandOnParachute() override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  void DropResources() override;

  std::string chestPlaceForAnalytic = "enemy_zone";

 private:
  void UpdateFill();

  Ref<Image> openProgressImage;

  float currentOpenTime = 0;
  /// The leader stands in the zone.
  bool canUpdate = false;

  STEELHOLD_FIELDS(ResourcesBuilding, BaseChest, chestPlaceForAnalytic, openProgressImage)
};

/// The chest at the main base, which pays for the first tower.
class StartingChest : public ResourcesBuilding {
 protected:
  void WhenCreated() override;

  STEELHOLD_FIELDS(StartingChest, ResourcesBuilding)
};

/// A chest that, once opened, may come back on a parachute after each wave.
class SpawnedChest : public ResourcesBuilding {
 public:
  /// Does nothing unless it is open.
  void Respawn();
  /// Makes it an opened chest that has paid nothing.
  void MakeInactive();

 protected:
  void WhenCreated() override;

 private:
  void RollForRespawn();

  float spawnChance = 1;
  /// Real seconds.
  float delayToSpawnAfterWave = 5;
  ParachuteDrop descent;

  STEELHOLD_FIELDS(SpawnedChest, ResourcesBuilding, spawnChance, delayToSpawnAfterWave, descent)
};

/// A free chest of Gold, which shows what it holds.
class ChestLevelGold : public ResourcesBuilding {
 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  Ref<RewardedChestView> rewardedChestView;

  STEELHOLD_FIELDS(ChestLevelGold, ResourcesBuilding, rewardedChestView)
};

}  // namespace game
