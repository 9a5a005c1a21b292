#pragma once

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/CombatTest.h"

namespace game {

/// The firing range with the game's interface on it, and tower places a little way from the squad's start.
class TowerTest : public CombatTest {
 protected:
  static constexpr Vec3 SITE{0, 0, 30};

  void SetUp() override {
    CombatTest::SetUp();
    Spawn("extends: shell/Managers");
  }

  /// An initialised place at `SITE`. `more` is further keys of its object.
  UpgradedTowerController& AddPlace(TowerUnitType type, std::string_view more = "") {
    auto& place = Spawn<UpgradedTowerController>(
        fmt::format("{{extends: places/{}, at: [0, 0, 30], {}}}", NameOf(type), more));
    place.Initialize();
    RunFrames();
    return place;
  }

  UpgradedTowerController& Build(TowerUnitType type, int stars = 1) {
    UpgradedTowerController& place = AddPlace(type);
    for (int i = 0; i < stars; i++) place.SpawnAllResourcesDebug();
    return place;
  }
};

}  // namespace game
