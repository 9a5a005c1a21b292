/*
 * Checks how animator states written as YAML move the named parts of an object. Each test builds
 * an animator from inline text or from the soldier's content, sets parameters or plays a state,
 * runs frames at sixty a second and reads the pose back. Changes made between frames show once
 * frames are run, so the order of setting, running and reading matters. The sample clips mostly
 * move a part one metre in one second, so an expected position is the clip's time, scaled by how
 * far a fade has gone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr AnimatorKey IS_RUNNING("IsRunning"), IS_BACKWARD("IsBackward"), ATTACK("Attack"), GO("Go");

/// Slides "Part" one metre along its own z in a second, with events at its start, middle and end.
std::string Slider(bool loops) {
  // Part is turned 90 degrees about y, so its own z points along its parent's x: half a second
  // into the clip its local position is (0.5, 2, 0). The doubled braces come out of the formatting
  // as single ones, and the one real placeholder is the loop flag.
  return fmt::format(R"(
children: {{Part: {{at: [0, 2, 0], turn: [0, 90, 0]}}}}
animator:
  triggers: [Go]
  layers:
    - states:
        Rest: {{next: [{{to: Slide, when: [Go], fade: 0}}]}}
        Slide:
          clip:
            loop: {}
            bones: {{Part: {{linear: true, move: [[0, 0, 0, 0], [1, 0, 0, 1]]}}}}
            events: [{{time: 0, call: Start}}, {{time: 0.5, call: Middle}}, {{time: 1, call: End}}]
)",
                     loops);
}

class AnimatorTest : public EngineTest {
 protected:
  // The model and its controller come from content, so figures in the soldier tests, such as the
  // swing of 42 degrees, depend on those files.
  static Animator& Soldier() { return Spawn<Animator>("{model: units/soldier, animator: soldier}"); }
  static SceneObject& Bone(const Animator& animator, std::string_view name) {
    return *Ref(animator.Object().FindDescendant(name));
  }
  // Measured from no rotation at all, not from the pose in which the bone was spawned.
  static float Swing(const Animator& animator, std::string_view bone) {
    return Angle(Bone(animator, bone).LocalRotation(), NO_ROTATION);
  }
  /// The widest that the bone swings in the next half second.
  float WidestSwing(const Animator& animator, std::string_view bone) {
    float widest = 0;
    // Thirty frames at sixty a second. The pose is sampled once a frame, so the true peak may fall
    // between two samples, which is why callers allow a tolerance.
    for (int frame = 0; frame < 30; frame++) {
      RunFrames();
      widest = std::max(widest, Swing(animator, bone));
    }
    return widest;
  }
};

TEST_F(AnimatorTest, MovesABoneFromItsRestPoseAlongItsOwnAxesAndLeavesUnkeyedChannelsAlone) {
  Animator& animator = Spawn<Animator>(Slider(false));
  SceneObject& part = Bone(animator, "Part");
  animator.SetTrigger(GO);
  // The clip has no scale keys, so a scale set by hand while it plays has to survive.
  part.SetLocalScale(ONE * 3.0f);
  RunSeconds(0.5f);
  EXPECT_THAT(part.LocalPosition(), IsNear({0.5f, 2, 0}, 0.02f));
  EXPECT_THAT(part.LocalScale(), IsNear(ONE * 3.0f));
  // Taking the transition uses the trigger up; it must not stay set and fire again.
  EXPECT_FALSE(animator.GetBool(GO));

  // The clip being left plays on during the fade: 0.1 s later it has reached 0.6 and the fade is
  // half done, so Part stands at 0.6 * 0.5 = 0.3.
  animator.Play(AnimatorKey("Rest"), 0.2f);
  RunSeconds(0.1f);
  EXPECT_THAT(part.LocalPosition(), IsNear({0.3f, 2, 0}, 0.03f));
  RunSeconds(0.2f);
  EXPECT_THAT(part.LocalPosition(), IsNear({0, 2, 0}));
  // With the fade over, Rest keys nothing, so the animator must leave alone a position that the
  // game sets.
  part.SetLocalPosition(ONE);
  RunFrames();
  EXPECT_THAT(part.LocalPosition(), IsNear(ONE));
}

TEST_F(AnimatorTest, RaisesEachEventOncePerCycle) {
  // In 2.25 s the looping clip ends two cycles and opens a third, which makes seven calls; the
  // other clip stops after its three.
  for (const auto& [loops, expected] :
       {std::pair{false, "Start Middle End "}, std::pair{true, "Start Middle End Start Middle End Start "}}) {
    Animator& animator = Spawn<Animator>(Slider(loops));
    std::string heard;
    animator.OnClipEvent.Subscribe({animator, [&](const ClipEvent& event) { heard += event.call + " "; }});
    animator.SetTrigger(GO);
    RunSeconds(2.25f);
    EXPECT_EQ(heard, expected);
    // The handler holds heard by reference, so it has to go before heard does at the end of this
    // pass.
    animator.OnClipEvent.Clear();
  }
}

TEST_F(AnimatorTest, HoldsItsPoseWhileFrozenDisabledOrPausedAndStartsAfreshAfterDeactivation) {
  Animator& animator = Spawn<Animator>(Slider(false));
  SceneObject& part = Bone(animator, "Part");
  animator.SetTrigger(GO);
  RunSeconds(0.2f);
  // Each entry stops the motion when given true and releases it when given false, so one loop can
  // test all three.
  const std::function<void(bool)> holds[] = {[&](bool on) { animator.SetSpeed(on ? 0 : 1); },
                                             [&](bool on) { animator.SetEnabled(!on); },
                                             [](bool on) { Time::SetScale(on ? 0 : 1); }};
  for (const auto& hold : holds) {
    const Vec3 before = part.LocalPosition();
    hold(true);
    RunFrames(10);
    EXPECT_THAT(part.LocalPosition(), IsNear(before));
    hold(false);
    // Six frames are a tenth of a second, so Part goes on by 0.1 from where it was held. Had the
    // ten held frames been caught up, it would have moved by about 0.27.
    RunFrames(6);
    EXPECT_NEAR(part.LocalPosition().x, before.x + 0.1f, 0.01f);
  }

  // Part is about 0.5 along its way by now. Switching the object off and on drops the current
  // state, so it begins again in Rest at its rest pose.
  animator.Object().SetActive(false);
  animator.Object().SetActive(true);
  RunFrames();
  EXPECT_THAT(part.LocalPosition(), IsNear({0, 2, 0}));
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionKeepsTheTrueRestPose) {
  Animator& original = Spawn<Animator>(Slider(false));
  original.SetTrigger(GO);
  RunSeconds(0.5f);
  // Part stands at x = 0.5 in the original at this moment. A copy that took this for its rest pose
  // would show it at (0.5, 2, 0) while in Rest.
  Animator& copy = Instantiate(original);
  RunFrames();
  EXPECT_THAT(Bone(copy, "Part").LocalPosition(), IsNear({0, 2, 0}));
}

TEST_F(AnimatorTest, ASoldierRecoilsWhileHeRunsAndKeepsTheAimThatTheGameGaveHim) {
  Animator& soldier = Soldier();
  EXPECT_THAT(Bone(soldier, "Aim").Right(), IsNear(-FORWARD));
  EXPECT_THAT(Bone(soldier, "Muzzle").Forward(), IsNear(FORWARD));
  // Turned by hand, as the game aims. The clips played below must not write to Aim, so Muzzle,
  // which pointed forward, has to end up pointing right.
  Bone(soldier, "Aim").SetLocalEuler({0, 90, 0});
  const float armAtRest = Bone(soldier, "ArmR").LocalPosition().z;

  soldier.SetBool(IS_RUNNING, true);
  soldier.SetTrigger(ATTACK);
  // Running and the attack were set together: the arm must already be drawn back after three
  // frames, and the leg must still reach its full running swing.
  RunFrames(3);
  EXPECT_LT(Bone(soldier, "ArmR").LocalPosition().z, armAtRest - 0.1f);
  EXPECT_NEAR(WidestSwing(soldier, "LegL"), 42, 2);
  EXPECT_THAT(Bone(soldier, "Muzzle").Forward(), IsNear(RIGHT));

  soldier.SetBool(IS_BACKWARD, true);
  RunFrames();
  EXPECT_TRUE(soldier.IsInState(AnimatorKey("RunBackward")));
}

TEST_F(AnimatorTest, AClipSetOrAReplacedClipPlaysInTheSameState) {
  Animator& soldier = Soldier();
  soldier.SetClipSet(Content::LoadAsset<ClipSet>("soldier/seated"));
  EXPECT_GT(WidestSwing(soldier, "LegL"), 70);
  // The seated clip set is still in place, so the replacement has to win over it: LegL swings 42
  // degrees as in a run, not over 70 as when seated.
  soldier.ReplaceClip(Content::LoadAsset<AnimationClip>("soldier/idle"),
                      Content::LoadAsset<AnimationClip>("soldier/run"));
  EXPECT_NEAR(WidestSwing(soldier, "LegL"), 42, 2);
  // A null replacement takes the earlier one away. The clip set has to be cleared as well before
  // the still idle pose returns.
  soldier.ReplaceClip(Content::LoadAsset<AnimationClip>("soldier/idle"), nullptr);
  soldier.SetClipSet(nullptr);
  EXPECT_LT(WidestSwing(soldier, "LegL"), 1);
}

TEST_F(AnimatorTest, GoingBackAndForthBetweenClipsMovesOnlyWhatTheClipInPlayKeys) {
  Animator& animator = Spawn<Animator>(R"(
children: {A: {}, B: {}}
animator:
  layers:
    - states:
        MoveA: {clip: {loop: true, bones: {A: {linear: true, move: [[0, 0, 0, 0], [1, 0, 0, 1]]}}}}
        MoveB: {clip: {loop: true, bones: {B: {linear: true, move: [[0, 0, 0, 0], [1, 0, 0, 1]]}}}}
)");
  const SceneObject &a = Bone(animator, "A"), &b = Bone(animator, "B");
  // Both states are played before the fade that is measured, so each bone has already been moved
  // once and B has been let go again.
  for (const char* state : {"MoveB", "MoveA"}) {
    animator.Play(AnimatorKey(state), 0.1f);
    RunSeconds(0.5f);
  }
  animator.Play(AnimatorKey("MoveB"), 0.2f);
  RunSeconds(0.1f);
  // Halfway through the fade each bone goes half as far as its clip alone would take it.
  EXPECT_THAT(a.LocalPosition(), IsNear({0, 0, 0.3f}, 0.03f));
  // MoveA has gone on to 0.6 and MoveB, started afresh, has reached 0.1; at half weight these give
  // 0.3 and 0.05.
  EXPECT_THAT(b.LocalPosition(), IsNear({0, 0, 0.05f}, 0.03f));
  // MoveB is now 0.4 s old and the fade is over, so B stands at its full 0.4, while A, which MoveB
  // does not key, is back at its rest position.
  RunSeconds(0.3f);
  EXPECT_THAT(a.LocalPosition(), IsNear(ZERO));
  EXPECT_THAT(b.LocalPosition(), IsNear({0, 0, 0.4f}, 0.03f));
}

TEST_F(AnimatorTest, ABoneGlidesBetweenTheMomentsThatItsClipIsKeptAt) {
  // A quarter of the speed goes a quarter of the way from one kept moment to the next in a frame.
  Animator& animator = Spawn<Animator>(R"(
children: {Part: {}}
animator:
  layers:
    - states:
        Grow:
          speed: 0.25
          clip: {bones: {Part: {linear: true, move: [[0, 0, 0, 0], [1, 0, 0, 1]], scale: [[0, 1, 1, 1], [1, 2, 2, 2]]}}}
)");
  const SceneObject& part = Bone(animator, "Part");
  RunFrames();
  float last = part.LocalPosition().z;
  for (int frame = 0; frame < 12; frame++) {
    RunFrames();
    const float reached = part.LocalPosition().z;
    // If the pose jumped from one kept moment to the next, most frames would show no movement and
    // every fourth a step of 1/60.
    EXPECT_NEAR(reached - last, 0.25f / 60, 1e-5f) << "in frame " << frame;
    // Move and scale run over the same second, from 0 to 1 and from 1 to 2, so the scale is the
    // position plus one at any moment.
    EXPECT_NEAR(part.LocalScale().x, 1 + reached, 1e-5f) << "in frame " << frame;
    last = reached;
  }
}

// Each transition is taken in the very frame in which it first holds: when a parameter changes, when a clip
// ends, and when the state just entered already meets its way out.
TEST_F(AnimatorTest, TakesEachTransitionInTheFrameItFirstHolds) {
  Animator& animator = Spawn<Animator>(R"(
children: {Part: {}}
animator:
  parameters: {Speed: 0}
  triggers: [Go]
  layers:
    - states:
        Rest:
          clip: {loop: true, bones: {Part: {move: [[0, 0, 0, 0], [1, 0, 1, 0]]}}}
          next: [{to: Walk, when: [Speed > 0.5], fade: 0}]
        Walk: {next: [{to: Rest, when: [Speed < 0.5], fade: 0}, {to: Leap, when: [Go], fade: 0}]}
        Leap:
          clip: {length: 0.04, bones: {Part: {move: [[0, 0, 0, 0], [0.04, 0, 1, 0]]}}}
          next: [{to: Walk, when: [Speed > 2], atEnd: true, fade: 0}, {to: Land, fade: 0}]
        Land: {next: [{to: Rest, fade: 0}]}
)");
  constexpr AnimatorKey SPEED("Speed");
  // An empty std::function would throw when called, so the rows that change nothing carry this
  // one.
  const std::function<void()> nothing = [] {};
  // Each row makes its change, runs one frame and names the state expected after it. Leap lasts
  // 0.04 s: two frames after it is entered it stands at 0.033, and the third takes it past its
  // end. Then the ways out are tried in order: with Speed at 3 the first one leads to Walk, with
  // Speed at 1 the second leads to Land. One transition is taken per frame, so Land and Rest each
  // show for a frame before Walk.
  const std::pair<std::function<void()>, const char*> frames[] = {
      {nothing, "Rest"},
      {[&] { animator.SetFloat(SPEED, 1); }, "Walk"},
      {[&] { animator.SetFloat(SPEED, 1); }, "Walk"},
      {[&] { animator.SetTrigger(GO); }, "Leap"},
      // Speed is raised in mid-leap, but that way out also waits for the clip's end.
      {[&] { animator.SetFloat(SPEED, 3); }, "Leap"},
      {nothing, "Leap"},
      {nothing, "Walk"},
      {[&] { animator.SetTrigger(GO); }, "Leap"},
      {[&] { animator.SetFloat(SPEED, 1); }, "Leap"},
      {nothing, "Leap"},
      {nothing, "Land"},
      {nothing, "Rest"},
      // Back in Rest with Speed still above 0.5, so it walks on at once.
      {nothing, "Walk"},
      {[&] { animator.SetFloat(SPEED, 0); }, "Rest"},
      {nothing, "Rest"},
  };
  for (std::size_t frame = 0; frame < std::size(frames); frame++) {
    frames[frame].first();
    RunFrames();
    EXPECT_TRUE(animator.IsInState(AnimatorKey(frames[frame].second))) << "frame " << frame;
  }
  EXPECT_FALSE(animator.GetBool(GO));
}

TEST_F(AnimatorTest, RejectsAControllerThatCannotWork) {
  // Each body becomes state A of a controller whose one parameter is Known, so Nowhere and Unknown
  // lead to nothing. "Known >= 1" does name a real parameter, which leaves its operator as the
  // reason to refuse it. The keys in the last row run back in time from 1 to 0.
  for (const char* state : {"{next: [{to: Nowhere}]}", "{next: [{to: A, when: [Unknown]}]}",
                            "{next: [{to: A, when: [Known >= 1]}]}", "{speedParameter: Unknown}",
                            "{clip: {length: 0}}", "{clip: {events: [{time: 2, call: Late}]}}",
                            "{clip: {bones: {B: {move: [[1, 0, 0, 0], [0, 1, 1, 1]]}}}}"}) {
    EXPECT_THROW(Template(fmt::format(
                     "animator: {{parameters: {{Known: 0}}, layers: [{{states: {{A: {}}}}}]}}", state)),
                 ContentError)
        << state;
  }
}

}  // namespace
}  // namespace engine
