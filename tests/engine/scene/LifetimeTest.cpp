/*
 * Pins down when components get their hooks, and how destruction, scene loads, pooling, copies,
 * poses and routines behave around them. A probe component writes each hook it reports into a
 * shared script as "object.hook", then runs the reaction registered for that moment, so a test can
 * act from inside a hook. Tests set up probes, run frames and compare the transcript, which is
 * emptied by each reading. The fixture publishes its script before a test begins and withdraws it
 * before the engine is torn down.
 */
#include <map>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// What the probes report, as "object.hook", and what a test wants done at such a moment.
struct Script {
  std::string heard;
  // Keyed by the same "object.hook" text that goes into the transcript, so probes on objects of
  // the same name share an entry.
  std::map<std::string, std::function<void()>> reactions;
};
// Null outside a test's run, in which case the probes stay silent. It points into the fixture,
// which owns the script.
Script* script = nullptr;

class HookProbe : public Component {
 public:
  Ref<HookProbe> other;
  bool ticks = false;

 protected:
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void EachPhysicsStep() override { Tick("step"); }
  void EachFrame() override { Tick("frame"); }
  void AfterFrame() override { Tick("after"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }
  void WhenQuitting() override { Note("quitting"); }

 private:
  // Hooks that come round again and again are noted only on request, so they do not swamp the
  // transcript of tests about the one-off hooks.
  void Tick(const std::string& hook) {
    if (ticks) Note(hook);
  }
  void Note(const std::string& hook) {
    if (!script) return;
    const std::string moment = Object().Name() + "." + hook;
    script->heard += moment + " ";
    // The reaction is taken out of the map before it runs, so it fires once and may register a new
    // one for the same moment. The hook is already noted by then, so whatever the reaction sets
    // off is listed after it.
    if (auto reaction = script->reactions.extract(moment)) reaction.mapped()();
  }

  STEELHOLD_FIELDS(HookProbe, Component, other, ticks)
};
STEELHOLD_REGISTER(HookProbe)

class Lifetime : public EngineTest {
 protected:
  Lifetime() { script = &own; }
  // The script is withdrawn first, so hooks that run during the engine's teardown neither write to
  // it nor set off reactions whose captured locals are gone.
  void TearDown() override {
    script = nullptr;
    EngineTest::TearDown();
  }

  // Replaces a reaction still waiting for the same moment.
  void At(const std::string& moment, std::function<void()> react) {
    own.reactions[moment] = std::move(react);
  }
  // Empties the transcript as it reads it. Tests also call it just to discard what their setup
  // caused.
  std::string Heard() { return std::string(Trim(std::exchange(own.heard, ""))); }
  static HookProbe& Probe(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<HookProbe>();
  }

 private:
  Script own;
};

// The load waits for the next frame, hence the empty transcript right after it. Created and
// enabled come in pairs, parent before child, and the start hooks follow once all are created. A's
// component is disabled, so it is created but neither enabled nor started; Off is inactive and
// gets nothing yet.
TEST_F(Lifetime, ASceneRunsEveryCreatedHookBeforeAnyStartHookInFileOrder) {
  WriteContent("scenes/Order.yaml", R"(
children:
  Z: {components: {HookProbe: {other: Off}}, children: {Y: {components: {HookProbe: }}}}
  Off: {active: false, components: {HookProbe: }}
  A: {components: {HookProbe: {enabled: false}}}
)");
  Scenes::Load("Order");
  EXPECT_EQ(Heard(), "");
  RunFrames();
  EXPECT_EQ(Heard(), "Z.created Z.enabled Y.created Y.enabled A.created Z.started Y.started");

  // Z's probe is the only one whose reference is set, so this reaches Off by way of it. Creation
  // and enabling happen within the call, while starting is left to a later frame.
  FindFirst<HookProbe>()->other->Object().SetActive(true);
  EXPECT_EQ(Heard(), "Off.created Off.enabled");
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrderAndStepsOnlyWhileTimeFlows) {
  HookProbe& probe = Probe("P");
  probe.ticks = true;
  Heard();
  After(0, probe, [] { script->heard += "tween "; });
  // Steps are 0.02 long here, so 0.045 holds two of them and 0.005 is carried over.
  application->RunFrame(0.045f);
  EXPECT_EQ(Heard(), "P.started P.step P.step P.frame tween P.after");

  Time::SetScale(0);
  // With time standing still no step runs, yet frame hooks do. The absurd frame length is cut to
  // MAX_FRAME even in real time.
  application->RunFrame(1000);
  EXPECT_EQ(Heard(), "P.frame P.after");
  EXPECT_EQ(Time::RealDelta(), Time::MAX_FRAME);
}

class StepTimer : public Component {
 public:
  std::vector<float> lengths;

 protected:
  void EachPhysicsStep() override { lengths.push_back(Time::Delta()); }

  STEELHOLD_FIELDS(StepTimer, Component)
};
STEELHOLD_REGISTER(StepTimer)

TEST_F(Lifetime, AStepReadsItsOwnLengthAsFrameTimeAndNeverShrinksToNothing) {
  auto& timer = SceneObject::Create("Timer").AddComponent<StepTimer>();
  Time::SetStepLength(0.01f);
  // Four whole steps of 0.01 fit into 0.045. Inside them Delta is the step's length, and
  // afterwards it is the frame's again.
  application->RunFrame(0.045f);
  EXPECT_THAT(timer.lengths, ElementsAre(0.01f, 0.01f, 0.01f, 0.01f));
  EXPECT_FLOAT_EQ(Time::Delta(), 0.045f);

  timer.lengths.clear();
  // A length of zero would never use up the frame's time, so the setting has to end up above zero.
  Time::SetStepLength(0);
  application->RunFrame(Time::MAX_FRAME);
  EXPECT_GT(Time::StepLength(), 0);
  EXPECT_FALSE(timer.lengths.empty());
  EXPECT_LT(timer.lengths.size(), 100u) << "catching up is bounded";
}

// Destroy only marks the object, so references hold until the frame has run. While the deaths are
// being carried out, a hook adds a child to the dying parent, condemns a bystander and condemns
// the parent again; all of them must go in the same round.
TEST_F(Lifetime, WhatDiesTogetherKeepsItsRefsUntilTheLastHookAndTakesNewChildrenAlong) {
  HookProbe& parent = Probe("Parent");
  const Ref<HookProbe> child = Probe("Child", &parent.Object()), parentRef = parent;
  const Ref<HookProbe> bystander = Probe("Bystander");
  Ref<HookProbe> latecomer;
  At("Child.destroyed", [&] {
    latecomer = Probe("Late", &parentRef->Object());
    bystander->Object().Destroy();
    parentRef->Object().Destroy();
  });
  // The last hook to run still sees everything that dies with it.
  At("Late.destroyed", [&] { EXPECT_TRUE(child && parentRef && bystander); });
  RunFrames();
  Heard();

  parent.Object().Destroy();
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_THAT(Heard(), HasSubstr("Late.destroyed"));
  EXPECT_FALSE(parentRef || child || latecomer || bystander);
}

// The delay is 0.5 seconds, so the object is there after 0.4 and gone after 0.6. Its probe was
// never created, so its death is silent too.
TEST_F(Lifetime, AnObjectThatWasNeverActiveGetsNoHooksAndADelayedDeathWaits) {
  const Ref<SceneObject> sleeper = Spawn("{active: false, components: {HookProbe: }}");
  sleeper->Destroy(0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(sleeper);
  RunSeconds(0.2f);
  EXPECT_FALSE(sleeper);
  EXPECT_EQ(Heard(), "");
}

// Switching B off takes effect at once, so it misses this frame. Removing C is put off: it still
// gets its frame and after hooks, and is disabled and destroyed at the end. D is created on the
// spot and started in the same frame, too late for its frame hook but in time for the after hook.
TEST_F(Lifetime, AHookMaySwitchOffRemoveOrCreateOthersWhileTheyAreBeingTicked) {
  HookProbe &first = Probe("A"), &second = Probe("B");
  const Ref<HookProbe> third = Probe("C");
  first.ticks = second.ticks = third->ticks = true;
  // Stopping time keeps physics steps out of the transcript.
  Time::SetScale(0);
  RunFrames();
  Heard();
  At("A.frame", [&] {
    second.Object().SetActive(false);
    third->Remove();
    Probe("D").ticks = true;
  });
  RunFrames();
  EXPECT_EQ(Heard(),
            "A.frame B.disabled D.created D.enabled C.frame D.started A.after C.after D.after C.disabled "
            "C.destroyed");
  EXPECT_FALSE(third);
}

// Resting holds back the frame hook alone; the after hook goes on. B is put to rest by A's frame
// hook and already misses that same frame. Woken in A's after hook, it is ticked again from the
// next frame, once and not twice.
TEST_F(Lifetime, ARestingComponentMissesOnlyItsFramesUntilWokenOrEnabledAnew) {
  HookProbe &first = Probe("A"), &second = Probe("B");
  first.ticks = second.ticks = true;
  Time::SetScale(0);
  RunFrames();
  Heard();
  // Resting twice, or waking one that rests, while the list is being ticked.
  At("A.frame", [&] {
    second.RestFrames();
    second.RestFrames();
  });
  RunFrames();
  EXPECT_EQ(Heard(), "A.frame A.after B.after");
  At("A.after", [&] { second.WakeFrames(); });
  RunFrames(2);
  EXPECT_EQ(Heard(), "A.frame A.after B.after A.frame B.frame A.after B.after");

  // Switching off forgets the rest, and being woken while off does not list it twice.
  second.RestFrames();
  second.SetEnabled(false);
  second.WakeFrames();
  first.RestFrames();
  first.SetEnabled(false);
  first.SetEnabled(true);
  second.SetEnabled(true);
  Heard();
  RunFrames();
  EXPECT_EQ(Heard(), "A.frame B.frame A.after B.after");
}

TEST_F(Lifetime, AHookThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
  HookProbe& faulty = Probe("Faulty", &SceneObject::Create("Root"));
  Probe("Next");
  // The probe's reference was never set, so using it throws inside the start hook.
  At("Faulty.started", [&] { faulty.other->SetEnabled(false); });
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("Root/Faulty (HookProbe): an empty reference was used"));
  EXPECT_THAT(Heard(), HasSubstr("Next.started"));
}

// Loading from a hook must not pull objects away from under it. Old's start hook asks for First,
// and F's created hook adds Second on top. Meanwhile is born while the old scene dies and has to
// go with it, which leaves three probes: Kept, F and S. An additive load does not change which
// scene is active.
TEST_F(Lifetime, ASingleLoadFromInsideHooksReplacesAllButTheKept) {
  WriteContent("scenes/First.yaml", "children: {F: {components: {HookProbe: }}}");
  WriteContent("scenes/Second.yaml", "children: {S: {components: {HookProbe: }}}");
  const Ref<HookProbe> kept = Probe("Kept"), old = Probe("Old");
  kept->Object().KeepAcrossScenes();
  Ref<HookProbe> madeMeanwhile;
  At("Old.started", [] { Scenes::Load("First"); });
  At("Old.destroyed", [&] { madeMeanwhile = Probe("Meanwhile"); });
  At("F.created", [] { Scenes::Load("Second", LoadMode::Additive); });

  RunFrames(2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(old || madeMeanwhile);
  EXPECT_EQ(FindAll<HookProbe>().size(), 3u);
  EXPECT_EQ(Scenes::Active(), "First");
  EXPECT_TRUE(Scenes::IsLoaded("Second"));
}

// Restart shuts the application down in order, so P hears that it is quitting before it is
// disabled and destroyed. Destroying the application outright runs no hooks.
TEST_F(Lifetime, QuittingRunsTheLastHooksAndAKillRunsNone) {
  Probe("P");
  Heard();
  Restart();
  EXPECT_EQ(Heard(), "P.quitting P.disabled P.destroyed");
  Probe("P");
  Heard();
  application.reset();
  EXPECT_EQ(Heard(), "");
}

TEST_F(Lifetime, ACopyPointsIntoItselfAndKeepsItsOuterReferences) {
  HookProbe& outsider = Probe("Outsider");
  HookProbe& original = Probe("Original");
  original.other = Probe("Inner", &original.Object());
  original.other->other = outsider;

  // The copy is placed under the very object being copied, so it must not end up containing
  // itself: its one child is the copy of Inner. References within the copied tree lead to the
  // copies, while the one to Outsider still leads outside.
  const HookProbe& copy = Instantiate(original, {.position = Vec3(1, 2, 3), .parent = &original.Object()});
  EXPECT_EQ(copy.Object().Name(), "Original(Clone)");
  EXPECT_EQ(copy.Object().ChildCount(), 1);
  EXPECT_EQ(copy.other->Object().Parent(), &copy.Object());
  EXPECT_EQ(copy.other->other.Get(), &outsider);
  EXPECT_THAT(copy.other->Object().Position(), IsNear({1, 2, 3}));
}

TEST_F(Lifetime, ThePoolReusesInstancesWithoutResettingThem) {
  const auto& source = *Template("components: {HookProbe: }").GetComponent<HookProbe>();
  // Instances made in advance get no hooks until they are taken.
  Pool::Prepare(source, 1);
  EXPECT_EQ(Heard(), "");

  HookProbe& first = Pool::Take(source, {.position = UP});
  // Unlike a plain Ref, this is tied to one spell out of the pool: it is empty after the return,
  // although the same object is handed out again.
  const SpawnRef<HookProbe> firstSpawn = first;
  first.other = first;
  RunFrames();
  Heard();
  // Only the first return counts. A second one, or one of an object the pool did not hand out, is
  // refused and reported as false.
  EXPECT_TRUE(Pool::Return(first));
  EXPECT_FALSE(Pool::Return(first));
  EXPECT_FALSE(Pool::Return(SceneObject::Create("Stranger")));

  // The new position must be in place before the enabled hook runs, since that hook may read it.
  At("Test(Clone).enabled", [&] { EXPECT_THAT(first.Object().Position(), IsNear(RIGHT)); });
  EXPECT_EQ(&Pool::Take(source, {.position = RIGHT}), &first);
  RunFrames();
  EXPECT_EQ(Heard(), "Test(Clone).disabled Test(Clone).enabled");
  EXPECT_TRUE(first.other);
  EXPECT_FALSE(firstSpawn);

  // An instance destroyed while it lies in the pool must not be handed out again.
  Pool::Return(first);
  first.Object().Destroy();
  RunFrames();
  EXPECT_TRUE(Pool::Take(source).Object().IsActive());
}

TEST_F(Lifetime, APoseSurvivesNewParentsZeroScalesAndNonsense) {
  SceneObject& parent = Spawn("{at: [1, 0, 0], turn: [0, 90, 0], scale: 2}");
  SceneObject& child = Spawn("at: [1, 0, -4]");
  // The child keeps its place in the world. It stands 4 behind the parent; undoing the parent's
  // turn and its scale of 2 makes that a local (2, 0, 0).
  child.SetParent(&parent);
  EXPECT_THAT(child.LocalPosition(), IsNear({2, 0, 0}));
  EXPECT_THAT(child.Forward(), IsNear(FORWARD));
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);

  // A parent scaled to zero cannot be inverted to find a local position, and puts any finite one
  // at its own place, (1, 0, 0). Had the not-a-number write been kept, the child's position would
  // not be a number either.
  parent.SetLocalScale(ZERO);
  child.SetPosition(ONE);
  child.SetLocalPosition(Vec3(std::nanf("")));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_THAT(child.Position(), IsNear({1, 0, 0}));
}

TEST_F(Lifetime, ARootReadBetweenWritesStillCarriesItsTreeAndShowsThatItMoved) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& arm = SceneObject::Create("Arm", &root);
  arm.SetLocalPosition(FORWARD);
  EXPECT_THAT(arm.Position(), IsNear(FORWARD));
  const std::uint32_t version = root.PoseVersion();

  root.SetPosition(RIGHT);
  // This read between the two writes is the point: bringing the root up to date must not make the
  // arm look up to date as well.
  EXPECT_THAT(root.Position(), IsNear(RIGHT));
  root.SetRotation(AngleAxis(90, UP) * root.Rotation());
  EXPECT_THAT(root.Rotation() * FORWARD, IsNear(RIGHT));
  EXPECT_NE(root.PoseVersion(), version);
  EXPECT_THAT(arm.Position(), IsNear(RIGHT * 2.0f));
  EXPECT_THAT(arm.Forward(), IsNear(RIGHT));
}

TEST_F(Lifetime, WhatMovesInAStepIsDrawnBetweenStepsUntilItIsPlacedInAFrame) {
  HookProbe& mover = Probe("M");
  const SceneObject& rider = SceneObject::Create("Rider", &mover.Object());
  mover.ticks = true;
  At("M.step", [&] { mover.Object().SetPosition(RIGHT); });
  // One step of 0.02 runs and 0.005 is left, a quarter of a step, so the rider is drawn a quarter
  // of the way. The next frame adds 0.01 without a step, which makes three quarters.
  application->RunFrame(0.025f);
  EXPECT_THAT(rider.Position(), IsNear(RIGHT));
  EXPECT_THAT(rider.DrawnPosition(), IsNear(RIGHT * 0.25f));
  application->RunFrame(0.01f);
  EXPECT_THAT(rider.DrawnPosition(), IsNear(RIGHT * 0.75f));
  // Written outside a step, the position is drawn at once with no blending.
  mover.Object().SetPosition(UP);
  EXPECT_THAT(rider.DrawnPosition(), IsNear(UP));
}

TEST_F(Lifetime, AMovingTreeIsDrawnAfreshDownToItsLeavesInEachFrameAndAfterEachWrite) {
  HookProbe& mover = Probe("M");
  SceneObject& arm = SceneObject::Create("Arm", &mover.Object());
  SceneObject& hand = SceneObject::Create("Hand", &arm);
  hand.SetLocalPosition(FORWARD);
  mover.ticks = true;
  At("M.step", [&] { mover.Object().SetPosition(RIGHT); });
  application->RunFrame(0.025f);
  EXPECT_THAT(hand.DrawnPosition(), IsNear(RIGHT * 0.25f + FORWARD));
  At("M.step", [&] { mover.Object().SetPosition(RIGHT * 2.0f); });
  // The second step leads from 1 to 2, and again a quarter of a step is left, hence 1.25.
  application->RunFrame(0.02f);
  EXPECT_THAT(hand.DrawnPosition(), IsNear(RIGHT * 1.25f + FORWARD));
  // A write halfway down, after the tree was drawn in this frame, is seen below it at once.
  arm.SetLocalPosition(UP);
  EXPECT_THAT(hand.DrawnPosition(), IsNear(RIGHT * 1.25f + UP + FORWARD));
  EXPECT_THAT(hand.Position(), IsNear(RIGHT * 2.0f + UP + FORWARD));
  application->RunFrame(0.02f);
  EXPECT_THAT(hand.DrawnPosition(), IsNear(RIGHT * 2.0f + UP + FORWARD));
}

// Pictures and saved games compare poses to the bit, so a pose is exactly its parent's times its own,
// whether its scale is one, even or uneven.
TEST_F(Lifetime, APoseIsItsParentsMatrixTimesItsOwnToTheBit) {
  HookProbe& mover = Probe("M");
  SceneObject& root = mover.Object();
  SceneObject& arm = SceneObject::Create("Arm", &root);
  SceneObject& hand = SceneObject::Create("Hand", &arm);
  // The three objects cover the cases: uneven scale here, none on the arm and an even one on the
  // hand.
  root.SetLocalScale({0.3f, 1.7f, 2.9f});
  arm.SetLocalPosition({0.1f, -2.3f, 7.7f});
  arm.SetLocalRotation(FromEuler({13, 71, -29}));
  hand.SetLocalPosition({-1.9f, 0.37f, 3.1f});
  hand.SetLocalRotation(FromEuler({-47, 5, 111}));
  hand.SetLocalScale({1.3f, 1.3f, 1.3f});
  // Builds the matrix from the local parts, so the exact comparisons below also fix the order of
  // multiplication.
  const auto own = [](const SceneObject& object) {
    return ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
  };
  mover.ticks = true;
  At("M.step", [&] {
    root.SetPosition({5.3f, 0.7f, -3.1f});
    root.SetRotation(FromEuler({3, -37, 17}));
  });
  application->RunFrame(0.025f);
  EXPECT_EQ(root.WorldMatrix(), own(root));
  EXPECT_EQ(arm.WorldMatrix(), root.WorldMatrix() * own(arm));
  EXPECT_EQ(hand.WorldMatrix(), arm.WorldMatrix() * own(hand));
  // Blended between steps, the drawn pose goes down the tree the same way.
  EXPECT_NE(root.DrawnMatrix(), root.WorldMatrix());
  EXPECT_EQ(arm.DrawnMatrix(), root.DrawnMatrix() * own(arm));
  EXPECT_EQ(hand.DrawnMatrix(), arm.DrawnMatrix() * own(hand));
}

TEST_F(Lifetime, EachPartOfAPoseIsDrawnFromTheLastStepThatWroteIt) {
  HookProbe& mover = Probe("M");
  SceneObject& object = mover.Object();
  mover.ticks = true;
  At("M.step", [&] { object.SetPosition(RIGHT); });
  application->RunFrame(0.025f);
  At("M.step", [&] { object.SetRotation(FromEuler({0, 90, 0})); });
  application->RunFrame(0.02f);
  // The move was the step before's, so only the turn is still on its way.
  EXPECT_THAT(object.DrawnPosition(), IsNear(RIGHT));
  // A quarter of 90 degrees would be 22.5. The rotations are blended as quaternions in a straight
  // line and then normalised, which gives 21.6, and the tolerance is tight enough to tell the two
  // apart.
  EXPECT_NEAR(Angle(object.DrawnRotation(), NO_ROTATION), 21.6f, 0.5f);
  // A write in a frame places what it writes and leaves the rest on its way.
  object.SetPosition(UP);
  EXPECT_THAT(object.DrawnPosition(), IsNear(UP));
  EXPECT_NEAR(Angle(object.DrawnRotation(), NO_ROTATION), 21.6f, 0.5f);
  object.SnapDrawnPose();
  EXPECT_NEAR(Angle(object.DrawnRotation(), NO_ROTATION), 90, 0.5f);
}

// Counts once right away and again after each wait. The pointer must stay valid for as long as the
// routine lives.
Routine Count(int* count, float seconds) {
  while (true) {
    ++*count;
    co_await WaitSeconds(seconds);
  }
}

TEST_F(Lifetime, ARoutineOutlivesDisablingButNotDeactivation) {
  HookProbe& probe = Probe("P");
  int count = 0;
  const RoutineHandle routine = probe.StartRoutine(Count(&count, 0.49f));
  EXPECT_EQ(count, 1);
  probe.SetEnabled(false);
  // Waits of 0.49 end twice within one second, which takes the count from 1 to 3 although the
  // component is disabled.
  RunSeconds(1);
  EXPECT_EQ(count, 3);

  probe.Object().SetActive(false);
  // Started on an inactive object, this one must not run at all, not even up to its first wait.
  // Activating the object again revives neither routine.
  probe.StartRoutine(Count(&count, 0));
  probe.Object().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(routine);
}

Routine StopOwnObject(SceneObject* object, int* reached) {
  co_await NextFrame();
  // Ends the routine's own life from within. It still runs on to its next wait, so 1 is reached,
  // but it is not resumed after that.
  object->SetActive(false);
  *reached = 1;
  co_await EndOfFrame();
  *reached = 2;
}

Routine FailLater() {
  co_await WaitRealSeconds(0.1f);
  throw std::runtime_error("lost");
}

Routine AwaitFailure(int* reached) {
  // The exception passes from the inner routine through this one, so 3 is not reached and the
  // error is logged under the component that started the outer routine.
  co_await FailLater();
  *reached = 3;
}

TEST_F(Lifetime, ARoutineMayStopItselfOrFailInsideAnother) {
  int reached = 0;
  HookProbe& stopper = Probe("Stopper");
  stopper.StartRoutine(StopOwnObject(&stopper.Object(), &reached));
  Probe("Failer").StartRoutine(AwaitFailure(&reached));
  RunSeconds(0.5f);
  EXPECT_EQ(reached, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failer (HookProbe): lost"));
}

}  // namespace
}  // namespace engine
