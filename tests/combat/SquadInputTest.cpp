/*
 * Drives the joystick, tap and drag controls with a simulated finger and checks what they report
 * and how the squad's leader moves. A test presses at `START`, moves the finger and lifts it, and
 * each step runs a frame so that the controls notice it. Deflections are measured in radii of the
 * joystick's ring, which makes them independent of its size on the screen.
 */
#include "combat/CombatTest.h"
#include "combat/input/DragController.h"
#include "combat/input/Joystick.h"
#include "combat/input/TapController.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr Vec2 START{200, 300};

class SquadInputTest : public CombatTest {
 protected:
  void Press() {
    RunFrames();
    Input::PressPointer(0, START);
    RunFrames();
  }
  void DragTo(Vec2 point) {
    Input::MovePointer(0, point);
    RunFrames();
  }
  /// In radii of the ring, from where the finger came down.
  void Deflect(Vec2 deflection) { DragTo(START + deflection * Joystick::Instance().ScreenRadius()); }
  void Lift(Vec2 point = START) {
    Input::ReleasePointer(0, point);
    RunFrames();
  }
  static testing::Matcher<Vec3> Reads(float x, float y) { return IsNear({x, y, 0}, 0.01f); }
  static Vec3 Stick() { return {Joystick::Instance().Direction(), 0}; }
};

TEST_F(SquadInputTest, TheStickSteersTheLeaderAtOneSpeedAndLettingGoStopsIt) {
  BuildSquadOf(CharacterType::Soldier);
  const PointToFollow& leader = Squad().MainPointToFollow();
  Press();
  Deflect({0.3f, 0.4f});
  RunSeconds(0.5f);
  const Vec3 before = leader.Position();
  RunSeconds(1);
  // The stick is only half deflected, yet the leader covers 6 in one second, along 0.6 and 0.8.
  // The deflection sets the direction, not the speed.
  EXPECT_THAT(leader.Position() - before, IsNear({3.6f, 0, 4.8f}, 0.15f));
  EXPECT_THAT(Member(0).Position(), IsNear(Member(0).TargetPosition(), 0.8f));

  Lift();
  const Vec3 atRelease = leader.Position();
  RunSeconds(1);
  EXPECT_THAT(leader.Position(), IsNear(atRelease, 0.3f));
}

TEST_F(SquadInputTest, TheRingAppearsUnderTheFingerAndIsPulledAlongByIt) {
  const Image& ring = *Joystick::Instance().Object().Find("Ring")->GetComponent<Image>();
  Press();
  EXPECT_TRUE(ring.IsEnabled());
  // The finger is two radii away, so the ring follows until its centre is one radius up. At 1.05
  // the finger is then only 0.05 from the centre.
  Deflect({0, 2});
  EXPECT_THAT(Stick(), Reads(0, 1));
  Deflect({0, 1.05f});
  EXPECT_THAT(Stick(), Reads(0, 0)) << "the ring has moved by one radius, so this is in the dead zone";
  Lift();
  EXPECT_FALSE(ring.IsEnabled());
}

TEST_F(SquadInputTest, SnappedAxesReadInEightDirections) {
  Joystick::Instance().SetSnapX(true);
  Joystick::Instance().SetSnapY(true);
  Press();
  // All deflections are shorter than one radius, so the ring stays in place and one press serves
  // for every case.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0.5f, 0.5f}, {1, 1}}, {{0.1f, 0.9f}, {0, 1}}, {{-0.9f, 0.1f}, {-1, 0}}, {{0.4f, -0.7f}, {1, -1}}};
  for (const auto& [deflection, expected] : cases) {
    Deflect(deflection);
    EXPECT_THAT(Stick(), Reads(expected.x, expected.y));
  }
}

TEST_F(SquadInputTest, AReleaseFromCodeHoldsWhileTheFingerStaysDown) {
  int steps = 0, releases = 0;
  Press();
  // Subscribing after the press leaves its own events out of the counts.
  FloatingJoystick::OnJoystickStatic.Subscribe(Squad(), [&] { steps++; });
  FloatingJoystick::OnJoystickFinish.Subscribe(Squad(), [&] { releases++; });
  Joystick::ReleaseCurrent();
  Deflect({1, 0});
  RunFrames(5);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(releases, 1);
}

TEST_F(SquadInputTest, ASurfaceTellsTapsFromDragsAndScalesTheirSteps) {
  Spawn(R"(
canvas: 5
children:
  Surface: {rect: fill, components: {TapController: {}, DragController: {usualSensor: [10, 1], minDragForActive: 0.01}}})");
  int clicks = 0;
  std::vector<Vec2> steps;
  Vec2 end;
  TapController::OnClick.Subscribe(Squad(), [&] { clicks++; });
  DragController::OnProcessDrag.Subscribe(Squad(), [&](Vec2, Vec2 step) { steps.push_back(step); });
  DragController::OnDragEnd.Subscribe(Squad(), [&](Vec2 point) { end = point; });

  Press();
  Lift();
  EXPECT_EQ(clicks, 1);

  Press();
  DragTo(START + Vec2(54, 0));
  // Only the moves after this one are of interest: 2 is too little for a step, and the following
  // 54 give a single step of 1.
  steps.clear();
  DragTo(START + Vec2(56, 0));
  DragTo(START + Vec2(110, 0));
  Lift(START + Vec2(110, 0));
  ASSERT_EQ(steps.size(), 1);
  EXPECT_NEAR(steps[0].x, 1, 1e-4f);
  EXPECT_EQ(end, START + Vec2(110, 0));
}

}  // namespace
}  // namespace game
