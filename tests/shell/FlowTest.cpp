/*
 * Checks how the game's time, its tweens and its scene changes work together, from the splash to
 * the main scenes. Slow motion and pauses alter a global time scale, and a change of scene has to
 * leave that scale, the input lock and the covering window as it would want to find them. Most
 * tests run on the fixture's virtual clock; the one with a silent server needs real time. Another
 * draws for real in order to measure the memory held during a change.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "app/Startup.h"
#include "engine/camera/Camera.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/EventSystem.h"
#include "playtest/driver/Memory.h"
#include "services/LoopbackServer.h"
#include "services/ServiceSettings.h"
#include "shell/ShellTest.h"
#include "shell/flow/GameManager.h"
#include "shell/flow/MapTransitionWindow.h"
#include "shell/flow/SceneLoader.h"
#include "shell/flow/SplashScreen.h"
#include "shell/flow/TimeManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

using FlowTest = ShellTest;

TEST_F(FlowTest, SlowMotionKeepsTheStepsPerSecondAndEndsAfterRealSeconds) {
  SpawnShell();
  // The 2 counts real seconds. The first check falls at 1.5 s, still slowed, and the last at 2.5
  // s, when the scale is back to 1.
  TimeManager::Instance().ChangeTimeScale(0.25f, 2);
  RunSeconds(0.5f);
  const int stepsBefore = Time::StepCount();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
  // One real second holds only 0.25 s of game time, so 50 steps fit in it only if each step
  // shrinks with the scale. The margin of 1 allows for where the frames fall.
  EXPECT_NEAR(Time::StepCount() - stepsBefore, 50, 1);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, ResumingCarriesOnAChangeWhetherOrNotItWasStopped) {
  SpawnShell();
  TimeManager& time = TimeManager::Instance();
  time.ChangeTimeScale(0.5f);
  RunFrames(3);
  time.StopGame();
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 0);
  // The first call lifts the stop and the second finds nothing stopped. Neither may cut off the
  // change to 0.5; only a call made once that change has finished returns the scale to 1.
  time.ResumeGame();
  time.ResumeGame();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
  time.ResumeGame();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, AGameManagerKillsEveryEarlierTweenButTheSplashs) {
  SpawnShell();
  const Tween other = After(5, Owner::Application(), [] {});
  const Tween splash = After(5, Owner::Application(), [] {}).SetId(SplashScreen::HIDE_CANVAS_TWEEN_ID);
  // No frame runs after this, so neither tween can end by itself. The splash's tween is spared by
  // its id alone.
  Spawn("components: {GameManager: {}}");
  EXPECT_FALSE(other);
  EXPECT_TRUE(splash);
}

TEST_F(FlowTest, AChangeOfSceneEndsUncoveredUnlockedAndAtNormalSpeed) {
  for (const char* scene : {"SquadScene", "SampleScene"}) {
    WriteContent(fmt::format("scenes/{}.yaml", scene),
                 "children: {Game: {components: {GameManager: {}}}, Managers: {extends: shell/Managers}}");
  }
  SpawnShell();
  // Slowed first and then stopped, so the change of scene starts with both the scale and the step
  // length away from normal.
  TimeManager::Instance().ChangeTimeScale(0.2f);
  RunSeconds(1);
  TimeManager::Instance().StopGame();

  // The flag is copied inside the callback because that is the moment a scene's code would read
  // it.
  bool wasFromMapInCallback = false;
  SceneLoader::Instance().LoadMainScene(
      {Owner::Application(), [&] { wasFromMapInCallback = SceneLoader::IsComeFromMap(); }});
  EXPECT_FALSE(EventSystem::IsInputOn());
  RunSeconds(2);
  EXPECT_EQ(Scenes::Active(), "SampleScene");
  EXPECT_TRUE(wasFromMapInCallback);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::StepLength(), Time::NOMINAL_STEP);

  int loads = 0;
  // Subscribed after the first load, so only what follows is counted. Of the three requests, the
  // second comes five frames after the first and the third once things have settled, yet a single
  // load takes place.
  Scenes::OnLoaded.Subscribe(Owner::Application(), [&] { loads++; });
  SceneLoader::Instance().LoadMap();
  RunFrames(5);
  SceneLoader::Instance().LoadMenuScene();
  RunSeconds(2);
  SceneLoader::Instance().LoadMapDebug(true);
  RunSeconds(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Scenes::Active(), "SquadScene");
  EXPECT_TRUE(EventSystem::IsInputOn());
  EXPECT_FALSE(FindFirst<MapTransitionWindow>());
}

/// Drawn on a large phone's screen.
class DrawnFlowTest : public ShellTest {
 protected:
  // The screen size is set before the base SetUp, which starts the application with these options.
  // Drawing can be turned on only afterwards, when the application exists.
  void SetUp() override {
    options.screenWidth = 1080, options.screenHeight = 1920;
    ShellTest::SetUp();
    application->SetDrawing(true);
  }

  // As a member it is built before SetUp runs, so a context is there when drawing begins.
  gl::OffscreenContext context;
};

TEST_F(DrawnFlowTest, AChangeOfSceneTakesNoPictureOfTheOldScene) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP()
      << "The address checker holds on to what is freed, so the most held says nothing of a picture.";
#endif
  WriteContent("scenes/SquadScene.yaml",
               "children: {Game: {components: {GameManager: {}}}, Managers: {extends: shell/Managers}}");
  WriteContent("models/pillar.yaml", "bones: [{name: Shaft, parts: [{box: [2, 4, 2], colour: '#ff0000'}]}]");
  SpawnShell();
  Spawn("{model: pillar}");
  SceneLoader::Instance().UpdateMainCamera(
      Ref<Camera>(&Spawn<Camera>("{at: [0, 10, -20], turn: [30, 0, 0], components: {Camera: {}}}")));
  // A few frames drawn first let the renderer's own buffers count as held before the measurement
  // starts.
  RunFrames(3);

  // Starts the count of the most held again from what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
  // VmRSS is what is held now and VmHWM the most held since the reset. The limit of 8 << 10 is
  // 8192 kB, half of what one picture would add.
  const long before = playtest::StatusKilobytes("VmRSS:");
  SceneLoader::Instance().LoadMenuScene();
  ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "SquadScene"; }));
  // A picture of the screen with its depth is 16 MB.
  EXPECT_LT(playtest::StatusKilobytes("VmHWM:") - before, 8 << 10);
}

TEST_F(FlowTest, TheSplashLoadsTheFirstSceneOnlyOnceASilentServerHasBeenGivenUpOn) {
  const services::LoopbackServer server;
  // The settings must be on disk before the restart, which reads them from this folder. Nothing
  // here tells the server to answer.
  std::ofstream(folder / services::ServiceSettings::FILE_NAME) << "configSource: " << server.Url();
  WriteContent("scenes/SampleScene.yaml",
               "children: {Game: {components: {GameManager: {}}}, Managers: {extends: shell/Managers}}");
  options.configFolder = folder;
  // Giving up on the server takes real time, so the virtual clock is removed. Clearing the first
  // scene leaves that choice to the startup.
  options.virtualClock.reset();
  options.firstScene.reset();
  options.startup = Startup();
  Restart();

  bool wasReadyAtLoad = false;
  Scenes::OnLoaded.Subscribe(Owner::Application(),
                             [&] { wasReadyAtLoad = ZorbelController::IsInitialized(); });
  const auto hasEnded = [] {
    // The short sleep lets real time pass between frames, so that the wait does not use up its
    // limit before the server is given up on.
    if (!ZorbelController::IsInitialized()) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return !SplashScreen::IsShowing() && EventSystem::IsInputOn();
  };
  ASSERT_TRUE(RunUntil(hasEnded, 60));
  EXPECT_TRUE(wasReadyAtLoad);
  EXPECT_EQ(Scenes::Active(), "SampleScene");
}

}  // namespace
}  // namespace game
