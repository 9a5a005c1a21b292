/*
 * Runs the tutorial inside a real level and checks that it moves on, keeps its panel off the goal,
 * stays away once completed and leaves nothing behind after a defeat. The steps are state objects
 * of a controller found in the scene, and the tests tell them apart by their dynamic type. Instead
 * of touching the screen they call the chest, the tower place and the waves directly. Tests of
 * later steps load the level first and then run the shared opening, which waits for each step
 * before triggering the next.
 */
#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/camera/CameraController.h"
#include "combat/units/BaseUnit.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelTest.h"
#include "level/windows/GameWindow.h"
#include "level/windows/ReviveWindow.h"
#include "meta/tutorial/LevelTutorialController.h"
#include "meta/tutorial/LevelTutorialUiController.h"

namespace game {
namespace {

class LevelTutorialTest : public LevelTest {
 protected:
  void LoadFirstLevel() {
    Scenes::Load(LevelManager::GAME_SCENE_NAME);
    RunFrames(3);
  }

  // The controller must be in the scene, but the state it returns may be null, which the tests
  // take to mean that no step is left.
  static BaseState* Step() { return FindFirst<LevelTutorialController>()->CurrentState(); }
  static UpgradedTowerController& Place() { return *Level().UpgradedDefenceUnits().at(0); }

  // A step can be current before it has started, so the type alone is not enough. A null step
  // fails the cast and simply keeps the wait going.
  template <class State>
  bool Reaches() {
    return RunUntil([] { return dynamic_cast<State*>(Step()) && Step()->IsStarted(); });
  }

  /// The first three steps, done the quick way, up to the one that waits for the first wave's end.
  void OpenBuildAndStartTheFirstWave() {
    FindFirst<StartingChest>()->Drop();
    ASSERT_TRUE(Reaches<BuildUnitState>());
    Place().SpawnAllResourcesDebug();
    ASSERT_TRUE(Reaches<StartButtonState>());
    GameWindow::OnStartWaveButtonClick.Raise();
    Waves().ForceStartWave();
    ASSERT_TRUE(Reaches<DefendFirstWaveState>());
  }
};

TEST_F(LevelTutorialTest, StepsWithNothingLeftToDoAndAFallenTowerDoNotStallIt) {
  LoadFirstLevel();
  EXPECT_FALSE(Place().Object().IsActive());
  // A fatal assertion inside the helper only returns from the helper; this wrapper makes it end
  // the test too.
  ASSERT_NO_FATAL_FAILURE(OpenBuildAndStartTheFirstWave());

  // The tower falls before the upgrade step begins, so that step starts with nothing to upgrade.
  Place().SpawnedUnit()->Kill();
  Waves().ForceSkipCurrentWave();
  Pool::ReturnAll();
  ASSERT_TRUE(Reaches<UpgradeUnitState>());
  EXPECT_FALSE(Waves().IsNeedSpawn());

  // The first delivery only rebuilds the fallen tower. The second one upgrades it, and that ends
  // the tutorial and releases the waves.
  Place().SpawnAllResourcesDebug();
  RunSeconds(2);
  EXPECT_NE(Step(), nullptr) << "a rebuild is no upgrade";
  Place().SpawnAllResourcesDebug();
  EXPECT_TRUE(RunUntil([] { return !Step(); }));
  EXPECT_TRUE(Waves().IsNeedSpawn());
}

TEST_F(LevelTutorialTest, ThePanelMakesWayForAGoalThatStartsOutBelowIt) {
  LoadFirstLevel();
  ASSERT_NO_FATAL_FAILURE(OpenBuildAndStartTheFirstWave());
  const RectTransform& panel = RectOf(*FindFirst<LevelTutorialUiController>()->Object().Find("Panel"));
  // A copy of the usual place, taken before the panel moves; the reference above keeps giving the
  // current one.
  const Rect ownPlace = panel.ScreenRect();
  Waves().ForceSkipCurrentWave();
  Pool::ReturnAll();
  // Far up the road the camera leaves the tower at the bottom of the screen.
  MoveLeader(Place().Object().Position() + Vec3(0, 0, 14));
  ASSERT_TRUE(Reaches<UpgradeUnitState>());
  RunSeconds(1);

  const Vec3 tower =
      CameraController::Instance().MainCamera().WorldToScreenPoint(Place().Object().Position());
  // Makes sure there is a conflict to solve, since otherwise the checks below could pass without
  // the panel having moved.
  EXPECT_LT(tower.y, ownPlace.max.y) << "the tower is where the panel usually sits";
  EXPECT_FALSE(panel.ContainsScreenPoint(Vec2(tower)));
  // Y grows upwards, so the lower edge of the panel is now above the upper edge of its usual
  // place.
  EXPECT_GT(panel.ScreenRect().min.y, ownPlace.max.y);
}

TEST_F(LevelTutorialTest, ItLeavesTheLevelAloneOnceItsFlagIsStored) {
  LevelTutorialController::SetIsTutorialCompleted(true);
  LoadFirstLevel();
  EXPECT_EQ(Step(), nullptr);
  EXPECT_TRUE(Waves().IsNeedSpawn());
  EXPECT_TRUE(Place().Object().IsActive() && Place().IsUpgradeAvailable());
}

/// Lost while a step listens for the wave's end, or while the next one waits for its delay.
class RebuiltLevelTutorialTest : public LevelTutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RebuiltLevelTutorialTest, ALevelRebuiltInPlaceAfterADefeatKeepsNothingOfTheTutorial) {
  LoadFirstLevel();
  ASSERT_NO_FATAL_FAILURE(OpenBuildAndStartTheFirstWave());
  // Half a second lies within the delay before the next step, and the assertion confirms that this
  // step is current but has not started.
  if (GetParam()) {
    Waves().ForceSkipCurrentWave();
    RunSeconds(0.5f);
    ASSERT_FALSE(Step()->IsStarted());
  }
  // A Ref can be asked later whether its object still exists, which a plain pointer could not
  // answer.
  const Ref<LevelTutorialController> tutorial(*FindFirst<LevelTutorialController>());
  int started = 0;
  // Subscribed after the opening steps, so only a step that starts from here on is counted.
  LevelTutorialController::OnStateStarted.Subscribe(listener, [&](BaseState&) { started++; });

  Base().KillInstant();
  RunSeconds(1);
  ReviveWindow::OnRevive.Raise();
  RunSeconds(5);
  EXPECT_FALSE(tutorial);
  const auto* panel = FindFirst<LevelTutorialUiController>();
  EXPECT_TRUE(!panel || !panel->Object().IsActive());
  EXPECT_TRUE(Waves().IsNeedSpawn());

  Waves().ForceStartWave();
  RunSeconds(1);
  Waves().ForceSkipCurrentWave();
  RunSeconds(3);
  EXPECT_EQ(started, 0);
  // Beaten again, the first wave is followed by the second, which a lost step would hold back.
  if (!GetParam()) {
    EXPECT_TRUE(Waves().IsNeedSpawn());
  }
  // Either no controller at all or one without a step is fine after the rebuild.
  const auto* rebuilt = FindFirst<LevelTutorialController>();
  EXPECT_TRUE(!rebuilt || !rebuilt->CurrentState());
}

INSTANTIATE_TEST_SUITE_P(, RebuiltLevelTutorialTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "BetweenSteps" : "WhileDefending"; });

}  // namespace
}  // namespace game
