/*
 * Checks the show, hide and loop animations of the interface and the lock that holds input back
 * during a transition. Tests add an object described as text, start its animation, advance the
 * clock, and read the animated value from the component that it drives. Counters passed through
 * Counting show whether and how often a callback came. The first argument of Show and Hide chooses
 * between running over time and jumping to the end at once, and both ways are covered.
 */
#include "foundation/InterfaceTest.h"
#include "foundation/animation/LoopAnimations.h"
#include "foundation/animation/ShowHideAnimations.h"
#include "foundation/input/TouchManager.h"
#include "foundation/input/Transition.h"

namespace game {
namespace {

using UiAnimationTest = InterfaceTest;

float ScaleOf(const Component& element) { return element.Object().LocalScale().x; }

TEST_F(UiAnimationTest, EachKindGoesFromItsHiddenLookToItsShownOneAndBack) {
  struct Case {
    const char* yaml;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    float (*read)(const Component&);
    float hidden, shown;
  };
  const Case cases[] = {
      {"motion: pop", ScaleOf, 0, 1},
      {"{rect: fill, motion: fade}",
       [](const Component& c) { return c.GetComponent<CanvasGroup>()->Alpha(); }, 0, 1},
      {"{rect: [10, 10, 0, 50], motion: slide_up}",
       [](const Component& c) { return RectOf(c).AnchoredPosition().y; }, -650, 50},
      {"{image: pill, components: {ColorAnimation: {color: '#000'}}}",
       [](const Component& c) { return c.GetComponent<Image>()->Tint().r; }, 0, 1},
      {"{rect: [10, 10], components: {RectSizeAnimation: {setInBegin: true, isNeedChangeWidth: true, "
       "widthSize: {beginSize: 2, endSize: 30}}}}",
       [](const Component& c) { return RectOf(c).Width() * RectOf(c).Height(); }, 20, 300},
      {"components: {ChangeValueAnimation: {beginValue: 3, endValue: 9}}",
       [](const Component& c) { return c.GetComponent<ChangeValueAnimation>()->CurrentValue(); }, 3, 9},
  };
  for (const auto& [yaml, read, hidden, shown] : cases) {
    SCOPED_TRACE(yaml);
    auto& animation = Add<BaseAnimation>(yaml);
    int calls = 0;
    // Holds before anything is started: these animations put their object into the hidden look by
    // themselves.
    EXPECT_EQ(read(animation), hidden);
    animation.Show(false, Counting(calls));
    RunFrames(3);
    EXPECT_GT(read(animation), hidden);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(read(animation), shown, 1e-3f);
    animation.Hide(false, Counting(calls));
    RunSeconds(0.5f);
    EXPECT_NEAR(read(animation), hidden, 1e-3f);
    // No frame runs after this call, so the value and the third callback must both be there when
    // it returns.
    animation.Show(true, Counting(calls));
    EXPECT_NEAR(read(animation), shown, 1e-3f);
    EXPECT_EQ(calls, 3);
  }
}

// The hide is replaced by the show, the show is stopped without completing, and the third
// animation has its show switched off. None of them may call back, not even after a second.
TEST_F(UiAnimationTest, AStepThatIsReplacedStoppedOrOffNeverCallsBack) {
  auto& animation = Add<BaseAnimation>("motion: pop");
  int lost = 0, completed = 0;
  animation.Hide(false, Counting(lost));
  animation.Show(false, Counting(lost));
  animation.Stop(false);
  Add<BaseAnimation>("components: {ScaleAnimation: {useShow: false}}").Show(true, Counting(lost));
  RunSeconds(1);
  EXPECT_EQ(lost, 0);

  animation.Show(false, Counting(completed));
  // Stopping with true finishes the step on the spot: the callback comes and the scale is 1 with
  // no frame run.
  animation.Stop(true);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ScaleOf(animation), 1);
}

TEST_F(UiAnimationTest, AStepStartedByACallbackCanStillBeStopped) {
  auto& animation =
      Add<BaseAnimation>("components: {ScaleAnimation: {setInBegin: true, hideUiAnimationInfo: 1}}");
  animation.Play();
  RunSeconds(0.7f);
  // By now Play has gone on from the show to the hide, which is about half done. The scale must
  // still be near 0.5 a second later, so the stop has to reach that second step too.
  animation.Stop();
  RunSeconds(1);
  EXPECT_NEAR(ScaleOf(animation), 0.5f, 0.05f);
}

TEST_F(UiAnimationTest, AFadeCallsBackForEachGraphicAndSwitchesThemOff) {
  auto& fade = Add<FadeAnimation>(
      "{components: {FadeAnimation: {graphics: [A, B]}}, children: {A: {image: pill}, B: {label: Hi}}}");
  int calls = 0;
  fade.Hide(false, Counting(calls));
  RunSeconds(0.3f);
  // One call comes for each of the two graphics, not one for the whole fade. A caller that expects
  // a single call has to count.
  EXPECT_EQ(calls, 2);
  for (const Ref<Graphic>& graphic : fade.Graphics())
    EXPECT_TRUE(graphic->Alpha() == 0 && !graphic->IsEnabled());
}

TEST_F(UiAnimationTest, AListCallsBackOnceAfterItsLongestMember) {
  const BaseAnimationExtensions::List list = {
      Add<BaseAnimation>("motion: pop"), Add<BaseAnimation>("motion: {pop: 0.5}"),
      Add<BaseAnimation>("components: {ScaleAnimation: {hideUiAnimationInfo: [0.4, Linear, 0.2]}}")};
  int calls = 0;
  BaseAnimationExtensions::Show(list, false, Counting(calls));
  RunSeconds(0.7f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);

  // The return value is the time of the slowest member, here 0.4 + 0.2 = 0.6. So the callback is
  // still missing at 0.5 seconds and has come by 0.7. An immediate hide returns 0 and calls back
  // at once.
  EXPECT_FLOAT_EQ(BaseAnimationExtensions::Hide(list, false, Counting(calls)), 0.6f);
  RunSeconds(0.5f);
  EXPECT_EQ(calls, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(BaseAnimationExtensions::Hide(list, true, Counting(calls)), 0);
  EXPECT_EQ(calls, 3);
}

TEST_F(UiAnimationTest, APulseRunsFromTheEndOfTheShowToTheStartOfTheHide) {
  auto& pop = Add<ScaleAnimation>("motion: pop_breathe");
  RunSeconds(0.5f);
  // The pulse must not run while the object is hidden, or the scale would leave 0 before the first
  // show.
  EXPECT_EQ(ScaleOf(pop), 0);
  pop.Show();
  RunSeconds(pop.ShowTime() + 0.55f);
  EXPECT_NEAR(ScaleOf(pop), 1.06f, 0.01f);
  pop.Hide();
  RunSeconds(1);
  EXPECT_EQ(ScaleOf(pop), 0);
}

TEST_F(UiAnimationTest, ABobNeitherDriftsNorDiesWhenItsObjectIsSwitchedOffAndOn) {
  auto& bob = Add<BaseLoopAnimation>("{rect: [10, 10], motion: bob}");
  for (int i = 0; i < 3; i++) {
    RunSeconds(0.45f);
    // Each round switches the object off away from its resting place. If the bob took that place
    // as its new base, the height would climb from round to round instead of reaching 18 again.
    EXPECT_NEAR(RectOf(bob).AnchoredPosition().y, 18, 0.5f);
    bob.Object().SetActive(false);
    bob.Object().SetActive(true);
  }
}

TEST_F(UiAnimationTest, ASpinTurnsByFramesAndOnlyOnceHoweverOftenItIsStarted) {
  auto& spin = Add<BaseLoopAnimation>("components: {LoopRotationUIAnimation: {speed: 2}}");
  RunFrames();
  // Starting twice must not double the speed: ten frames at 2 degrees make 20, where two running
  // spins would make 40. With the time scale at 0, the turn can only come from counting frames.
  spin.StartAnimation();
  Time::SetScale(0);
  RunFrames();
  const float before = spin.Object().LocalEuler().z;
  RunFrames(10);
  EXPECT_NEAR(spin.Object().LocalEuler().z - before, 20, 0.01f);
}

TEST_F(UiAnimationTest, AFlareSweepsAgainAndAgainAndRestsAtItsEndWhenStopped) {
  auto& flare = Add<FlareUiAnimation>("extends: ui/Shine");
  const RectTransform& streak = RectOf(flare.Object().Child(0));
  for (int sweep = 0; sweep < 3; sweep++) {
    EXPECT_TRUE(RunUntil([&] { return streak.AnchoredPosition().x > 0; }, 3));
    // Exact equality works because the streak is set back to its start at -700 between sweeps, and
    // a stop puts it at the other end, 700.
    EXPECT_TRUE(RunUntil([&] { return streak.AnchoredPosition().x == -700; }, 1));
  }
  flare.StopAnimation();
  RunSeconds(3);
  EXPECT_EQ(streak.AnchoredPosition().x, 700);
}

TEST_F(UiAnimationTest, AnUnknownMotionIsAContentError) {
  EXPECT_THROW(Template("motion: [pop, wobble]"), ContentError);
}

using InputLockTest = InterfaceTest;

TEST_F(InputLockTest, InputReturnsWhenEveryOwnerHasReleasedOnce) {
  const Tracked a, b, stranger;
  TouchManager::DisableInput(a);
  TouchManager::DisableInput(b);
  // Owners are remembered, not counted, so one release by b undoes both of its calls. A release by
  // somebody who holds nothing changes nothing.
  TouchManager::DisableInput(b);
  TouchManager::EnableInput(a);
  TouchManager::EnableInput(stranger);
  EXPECT_FALSE(EventSystem::IsInputOn());
  TouchManager::EnableInput(b);
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(InputLockTest, ATransitionHoldsTheLockUntilItHasHiddenOrIsDestroyed) {
  auto& transition = Add<Transition>(
      "{motion: pop, components: {Transition: {animations: [.], isNeedDisableTouches: true}}}");
  int shown = 0;
  transition.Play(Counting(shown));
  ASSERT_TRUE(RunUntil([&] { return shown == 1; }));
  // The callback comes when the show is complete, while the lock is still held. Input returns only
  // after the hide that follows.
  EXPECT_FALSE(EventSystem::IsInputOn());
  EXPECT_TRUE(RunUntil(EventSystem::IsInputOn, 0.3f));

  transition.Show();
  // Destroyed in the middle of its show, the transition never gets to its hide, so its end has to
  // release the lock or input would stay off.
  transition.Object().Destroy();
  RunFrames();
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(UiAnimationTest, AFadeAFlashAndASwingKeepToTheirRangesCycleAfterCycle) {
  struct Case {
    const char* yaml;
    float (*read)(const Component&);
    float least, most;
  };
  // Reads the opacity of the tint. The swing below goes through DeltaAngle instead, so that an
  // angle given as 351 counts as -9.
  const auto alpha = [](const Component& c) { return c.GetComponent<Image>()->Tint().a; };
  const Case cases[] = {
      {"{image: pill, motion: blink}", alpha, 0.35f, 1},
      {"{image: pill, components: {WhiteningUiAnimation: {whiteningImage: ., beginAlpha: 0.2, "
       "animationInfo: {duration: 0.5, delay: 0.5, curve: 0.8}}}}",
       alpha, 0.2f, 0.8f},
      {"{image: pill, motion: swing}", [](const Component& c) { return DeltaAngle(0, c.Object().Euler().z); },
       -9, 9},
  };
  for (const Case& each : cases) {
    const auto& loop = Add<BaseLoopAnimation>(each.yaml);
    RunSeconds(6);
    std::vector<float> values;
    // The condition is never true, so this samples the value for the full two seconds. The
    // tolerance is a twentieth of the range, which is 0.9 degrees for the swing from -9 to 9.
    RunUntil(
        [&] {
          values.push_back(each.read(loop));
          return false;
        },
        2);
    EXPECT_NEAR(std::ranges::min(values), each.least, (each.most - each.least) / 20) << each.yaml;
    EXPECT_NEAR(std::ranges::max(values), each.most, (each.most - each.least) / 20) << each.yaml;
  }
}

}  // namespace
}  // namespace game
