/*
 * Checks how the camera controller shakes, switches and locks its view, and how cameras fit their
 * field of view to the screen. The tests work on the one controller of the firing range, with a
 * single soldier to look at. Switching the boss fight on or off serves as the usual way to start a
 * blend between two cameras.
 */
#include "combat/CombatTest.h"
#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"

namespace game {
namespace {

class CameraControllerTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    BuildSquadOf(CharacterType::Soldier);
  }
  static CameraController& View() { return CameraController::Instance(); }
};

TEST_F(CameraControllerTest, ANewShakeReplacesTheOldAndACameraChangeEndsIt) {
  const CameraNoise& noise = *View().CurrentShakeComponent();
  View().ShakeCurrentCamera(0.2f, 2);
  View().ShakeCurrentCamera(0.5f, 1);
  // The first shake would have ended at 0.2 seconds. Still shaking at 0.4 shows that its end does
  // not cut off the second, which stops after its own 0.5.
  RunSeconds(0.4f);
  EXPECT_EQ(noise.amplitudeGain, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(noise.amplitudeGain, 0);

  // This shake would last 5 seconds, so the zero below, read without running a frame, comes from
  // the change of camera.
  View().ShakeCurrentCamera(5, 1);
  View().SetBossFightEnabled(true);
  EXPECT_EQ(noise.amplitudeGain, 0);
}

TEST_F(CameraControllerTest, CallsBackOnceWhenTheNextBlendHasEnded) {
  int calls = 0;
  CameraController::AddCameraChangedCallback({View(), [&] { calls++; }});
  View().SetBossFightEnabled(true);
  RunSeconds(0.3f);
  EXPECT_EQ(calls, 0);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  // A second blend does not call again, so a callback serves for one change only.
  View().SetBossFightEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraControllerTest, ALockedViewStaysWhereItIs) {
  View().SetBossFightEnabled(true);
  const VirtualCamera* boss = View().CurrentActiveVirtualCamera();
  View().SetCanChangeCamera(false);
  // The lock has to hold against a direct request as well as against a squad that grows.
  View().SetCurrentActiveVirtualCamera(Spawn<VirtualCamera>("extends: combat/FollowCamera"));
  Squad().SetAliveCharacters(5);
  RunFrames(2);
  EXPECT_EQ(View().CurrentVirtualCamera(), boss);
}

TEST_F(CameraControllerTest, KnowsWhatIsOnScreen) {
  const Camera& camera = View().MainCamera();
  // This is 5 percent of the screen's width beyond the right edge, so a margin of 0.1 takes it in.
  const Vec3 justOutside = camera.ViewportToWorldPoint({1.05f, 0.5f, 20});
  EXPECT_TRUE(View().IsInCameraBounds(Squad().Position()));
  EXPECT_FALSE(View().IsInCameraBounds(justOutside));
  EXPECT_TRUE(View().IsInCameraBounds(justOutside, {0.1f, 0.1f}));
  // A point straight behind the camera lies on its axis, so only its depth tells that it is out of
  // view.
  EXPECT_FALSE(View().IsInCameraBounds(camera.Object().Position() - camera.Object().Forward()));
}

TEST_F(CameraControllerTest, WidensAndNarrowsForTheScreensShape) {
  struct Case {
    int width, height;
    std::string settings;
    float factor;
  };
  const Case cases[] = {{1080, 1920, "", 1},
                        {1080, 2340, "scalingMode: LogarithmScaling", 1.285f},
                        {1536, 2048, "scalingMode: LogarithmScaling", 1},
                        {1536, 2048, "scalingMode: None, isCustomTabletScaling: true", 0.75f}};
  for (const Case& c : cases) {
    // The screen gets its size before the camera is spawned. From 30 degrees the factors lead to
    // 38.55 on the tall phone and 22.5 on the custom tablet.
    Screen::Resize(c.width, c.height);
    const auto& camera =
        Spawn<VirtualCamera>("components: {VirtualCamera: {}, VirtualCameraScale: {" + c.settings + "}}");
    EXPECT_NEAR(camera.FieldOfView(), 30 * c.factor, 0.02f) << c.settings;
  }
}

TEST_F(CameraControllerTest, ASecondCameraKeepsTheFirstOnesFieldOfView) {
  auto& first = Spawn<Camera>(R"(
    components: {Camera: {}, CameraSettingsCopyPaste: {initCamera: ., targetCamera: Overlay}}
    children: {Overlay: {components: {Camera: {}}}})");
  first.SetFieldOfView(23);
  // The copy reaches the child camera with the next frame.
  RunFrames();
  EXPECT_EQ(first.Object().Child(0).GetComponent<Camera>()->FieldOfView(), 23);
}

}  // namespace
}  // namespace game
