#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/units/BaseUnit.h"
#include "level/LevelTest.h"
#include "level/windows/GameWindow.h"
#include "meta/tutorial/LevelTutorialController.h"

namespace game {
namespace {

class LevelTutorialTest : public LevelTest {
 protected:
  void LoadFirstLevel() {
    Scenes::Load(LevelManager::GAME_SCENE_NAME);
    RunFrames(3);
  }

  static BaseState* Step() { return FindFirst<LevelTutorialController>()->CurrentState(); }
  static UpgradedTowerController& Place() { return *Level().UpgradedDefenceUnits().at(0); }

  template <class State>
  bool Reaches() {
    return RunUntil([] { return dynamic_cast<State*>(Step()) && Step()->IsStarted(); });
  }
};

TEST_F(LevelTutorialTest, StepsWithNothingLeftToDoAndAFallenTowerDoNotStallIt) {
  LoadFirstLevel();
  EXPECT_FALSE(Place().Object().IsActive());
  FindFirst<StartingChest>()->Drop();
  ASSERT_TRUE(Reaches<BuildUnitState>());

  Place().SpawnAllResourcesDebug();
  ASSERT_TRUE(Reaches<StartButtonState>());
  GameWindow::OnStartWaveButtonClick.Raise();
  Waves().ForceStartWave();
  ASSERT_TRUE(Reaches<DefendFirstWaveState>());

  Place().SpawnedUnit()->Kill();
  Waves().ForceSkipCurrentWave();
  Pool::ReturnAll();
  ASSERT_TRUE(Reaches<UpgradeUnitState>());
  EXPECT_FALSE(Waves().IsNeedSpawn());

  Place().SpawnAllResourcesDebug();
  RunSeconds(2);
  EXPECT_NE(Step(), nullptr) << "a rebuild is no upgrade";
  Place().SpawnAllResourcesDebug();
  EXPECT_TRUE(RunUntil([] { return !Step(); }));
  EXPECT_TRUE(Waves().IsNeedSpawn());
}

TEST_F(LevelTutorialTest, ItLeavesTheLevelAloneOnceItsFlagIsStored) {
  LevelTutorialController::SetIsTutorialCompleted(true);
  LoadFirstLevel();
  EXPECT_EQ(Step(), nullptr);
  EXPECT_TRUE(Waves().IsNeedSpawn());
  EXPECT_TRUE(Place().Object().IsActive() && Place().IsUpgradeAvailable());
}

}  // namespace
}  // namespace game
