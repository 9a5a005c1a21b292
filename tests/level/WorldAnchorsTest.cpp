/*
 * Tests things tied to places in the level: a sign that shows in view, a button that rides above
 * an object and the report of a two-finger drag. The fixture brings up a level and lets it settle,
 * then each test spawns its own object, moves the leader, the object or the pointers, and lets
 * frames pass before it looks.
 */
#include "level/anchors/WorldAnchors.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "level/LevelTest.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class WorldAnchorsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The field is long enough for the sign at z = 70 to be out of view from z = 6.
    StartLevel("field: [20, 90]");
    RunSeconds(1);
  }
  static Camera& View() { return CameraController::Instance().MainCamera(); }
};

TEST_F(WorldAnchorsTest, ASignPopsUpOnlyWhileItIsInViewAndFacesTheCamera) {
  const SceneObject& sign = Spawn(R"(
    at: [0, 0, 70]
    components: {ShowHideInCameraView: {}, LookAtCamera: {}}
    children: {Board: {motion: pop}})");
  // Far, near and far again, so hiding is checked both before the sign has shown and after.
  for (const auto& [z, scale] : {std::pair(6.0f, 0.0f), {68, 1}, {6, 0}}) {
    MoveLeader({0, 0, z});
    RunSeconds(2);
    EXPECT_THAT(sign.Child(0).LocalScale(), IsNear(Vec3(scale))) << z;
  }
  EXPECT_THAT(sign.Forward(), IsNear(View().Object().Forward(), 0.01f));
}

TEST_F(WorldAnchorsTest, AJoinedButtonFollowsItsObjectAndIsPressedOnce) {
  SceneObject& crate = Spawn("at: [2, 0, 8]");
  SceneObject& element = Instantiate(Template(R"(
    rect: [200, 200]
    components: {TransformJoinedButton: {button: Open, root: Open}}
    children: {Open: {extends: ui/IconButton}})"),
                                     WindowManager::Instance().Canvas().Object());
  int presses = 0;
  element.GetComponent<TransformJoinedButton>()->Initialize(View(), crate, {0, 40, 0},
                                                            {listener, [&] { presses++; }});
  // Moved after the button was joined to it, so a place worked out only once would miss the taps.
  crate.SetPosition({-2, 0, 9});
  RunFrames(2);

  // The same offset of 40 that the button was given, applied in screen coordinates.
  const Vec2 overCrate = Vec2(View().WorldToScreenPoint(crate.Position())) + Vec2(0, 40);
  for (int tap = 0; tap < 2; tap++) {
    Input::PressPointer(0, overCrate);
    RunFrames();
    Input::ReleasePointer(0, overCrate);
    RunFrames();
  }
  // The second tap falls on the same spot and must not call back again.
  EXPECT_EQ(presses, 1);
}

TEST_F(WorldAnchorsTest, TwoFingersAreReportedFromTheSecondsPressToTheFirstRelease) {
  Spawn("components: {TwoFingersDragController: {}}");
  std::vector<std::string> reports;
  Vec2 second;
  TwoFingersDragController::OnFingersDown.Subscribe(listener, [&] { reports.emplace_back("down"); });
  TwoFingersDragController::OnFingersDrag.Subscribe(listener, [&](Vec2, Vec2 point) { second = point; });
  TwoFingersDragController::OnFingersUp.Subscribe(listener, [&] { reports.emplace_back("up"); });
  Input::PressPointer(0, Screen::Size() * 0.4f);
  RunFrames(2);
  EXPECT_TRUE(reports.empty());
  Input::PressPointer(1, Screen::Size() * 0.6f);
  RunFrames(2);
  Input::MovePointer(1, Screen::Size() * 0.75f);
  RunFrames(2);
  // The other finger is still down, yet the gesture ends here; the remaining frames must add no
  // report.
  Input::ReleasePointer(0, Screen::Size() * 0.4f);
  RunFrames(3);
  EXPECT_THAT(reports, ElementsAre("down", "up"));
  // Points are reported as shares of the screen, not in pixels.
  EXPECT_EQ(second, Vec2(0.75f));
}

}  // namespace
}  // namespace game
