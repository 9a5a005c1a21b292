/*
 * Checks tweens, sequences, paths and shakes by running the engine for set times and comparing
 * values with ones worked out by hand. Callbacks append words to one string, so a single
 * comparison shows which ran, how often and in what order. The slides are linear, which makes the
 * value at any moment easy to calculate.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Tweening : public EngineTest {
 protected:
  // Takes no start value: the tween reads `value` through the getter when it begins to move.
  Tween Slide(float end, float seconds) {
    return TweenValue(
               owner, [this] { return value; }, [this](float next) { value = next; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  Callback<> Say(const char* word) {
    return {owner, [this, word] { said += word; }};
  }

  Tracked owner;
  float value = 0;
  std::string said;
};

TEST_F(Tweening, NothingRunsInTheCreatingCallAndTheStartIsReadAfterTheDelay) {
  After(0, Say("a"));
  After(0, Say("b"));
  Slide(20, 1).SetDelay(0.5f).OnComplete(Say("c")).OnComplete(Say("d")).OnKill(Say("k"));
  EXPECT_EQ(said, "");
  RunSeconds(0.25f);
  value = 10;
  RunSeconds(0.75f);
  // The delay ends at 0.5 s, when the value is already 10, so at 1 s it is halfway from 10 to 20.
  // A start read at creation would give 10.
  EXPECT_NEAR(value, 15, 0.01f);
  RunSeconds(0.5f);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(said, "abcdk");
}

TEST_F(Tweening, OnlyRealTimeGoesOnWhileTheGameStands) {
  Time::SetScale(0);
  // Even a delay of zero waits for game time to move.
  After(0, Say("game"));
  After(0.1f, Say("step")).SetClock(TweenClock::PhysicsStep);
  After(0.1f, Say("real")).OnRealTime();
  RunSeconds(1);
  EXPECT_EQ(said, "real");
  Time::SetScale(1);
  RunSeconds(0.2f);
  EXPECT_EQ(said, "realgamestep");
}

TEST_F(Tweening, LoopsRestartSwingOrClimb) {
  // At 1.25 s the second loop is a quarter done: 2.5 from the start again, 10 - 2.5 on the way
  // back, or 10 + 2.5 climbing on.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    value = 0;
    Slide(10, 1).SetLoops(2, type);
    RunSeconds(1.25f);
    EXPECT_NEAR(value, inSecondLoop, 0.01f) << NameOf(type);
    RunSeconds(1);
    EXPECT_EQ(value, atEnd) << NameOf(type);
  }
}

TEST_F(Tweening, ASequencePlaysInOrderEvenWithinOneFrame) {
  SceneObject& object = SceneObject::Create("Joined");
  const Tween sequence =
      Sequence(owner).AppendCallback(Say("a")).Append(Slide(10, 0.1f).OnComplete(Say("b")));
  // The move starts with the first slide and outlasts it, so the interval runs from 0.3 s to 1 s
  // and the second slide from 1 s to 2 s. At 1.5 s that is halfway from 10 to 30.
  sequence.Join(MoveTo(object, UP, 0.3f)).AppendInterval(0.7f).Append(Slide(30, 1)).AppendCallback(Say("c"));
  sequence.SetLoops(2).OnComplete(Say("!"));
  RunSeconds(1.5f);
  EXPECT_NEAR(value, 20, 0.01f);
  EXPECT_EQ(object.Position(), UP);
  // Plays the rest of this loop and the whole second one at once, still running each callback in
  // order.
  sequence.Complete();
  EXPECT_EQ(said, "abcabc!");
  EXPECT_EQ(value, 30);
}

TEST_F(Tweening, KillingSkipsCompletionAndCompletingRunsItOnlyIfAsked) {
  Slide(1, 1).SetId("x").OnComplete(Say("never")).OnKill(Say("k"));
  const Tween spared = After(1, Say("spared")).SetId("spared");
  const Tween other = After(1, Say("never"));
  Tweens::Kill("x");
  // Jumps to the end value but leaves out the completion callback.
  Slide(5, 1).OnComplete(Say("never")).Complete(false);
  EXPECT_EQ(value, 5);
  Tweens::Kill(owner);
  EXPECT_TRUE(other) << "an owner is not an id";
  // Kills all but the ids given, so `other` goes and "spared" can still complete.
  Tweens::KillAll({"spared"});
  EXPECT_FALSE(other);
  Tweens::Complete("spared");
  EXPECT_EQ(said, "kspared");
  EXPECT_FALSE(spared);
}

TEST_F(Tweening, CallbacksMayKillEverythingCreateMoreOrThrow) {
  const Tween sequence = Sequence(owner);
  sequence.AppendCallback(owner, [this] {
    // This also kills the sequence whose callback is running, and the tween created after it that
    // is still waiting.
    Tweens::KillAll();
    for (int i = 0; i < 100; i++) After(0, owner, [this] { value++; });
    throw std::runtime_error("broken");
  });
  sequence.AppendCallback(Say("never")).OnComplete(Say("never"));
  After(0, Say("never"));
  RunFrames();
  // Tweens created during an update wait for the next one, so the count goes from 0 to 100 only in
  // the second run.
  EXPECT_EQ(value, 0);
  RunFrames();
  EXPECT_EQ(value, 100);
  EXPECT_EQ(said, "");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Tweening, ATweenOutlivesDeactivationButNotItsTargetOrLink) {
  SceneObject& object = SceneObject::Create("Target");
  MoveTo(object, UP, 1).SetEase(Ease::Linear).OnComplete(Say("never")).OnKill(Say("k"));
  After(1, Say("never")).LinkTo(object);
  // The object is gone when the scaling is due at 0.6 s, yet the sequence goes on and completes.
  Sequence(owner).AppendInterval(0.6f).Append(ScaleTo(object, 2, 0.1f)).OnComplete(Say("s"));
  object.SetActive(false);
  RunSeconds(0.5f);
  EXPECT_THAT(object.Position(), IsNear(UP * 0.5f));
  object.Destroy();
  RunSeconds(1);
  EXPECT_EQ(said, "ks");
}

TEST_F(Tweening, AKeptTweenRestartsWithItsDelayAndNewEnds) {
  const Tween kept = Slide(10, 0.5f).SetDelay(0.5f).KeepAlive().OnComplete(Say("c"));
  RunSeconds(1);
  EXPECT_TRUE(kept.IsComplete());
  kept.From(100).ChangeEnd(200).Restart();
  RunSeconds(0.75f);
  // The restart repeats the 0.5 s delay, so 0.25 s of the 0.5 s slide has passed: halfway from 100
  // to 200.
  EXPECT_NEAR(value, 150, 0.1f);
  kept.Pause();
  RunSeconds(1);
  EXPECT_EQ(said, "c");
}

TEST_F(Tweening, APathFacesAheadAndSkipsNoWaypoint) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    SceneObject& flier = SceneObject::Create("Flier");
    std::vector<int> reached;
    FollowPath(flier, {{0, 0, 5}, {5, 0, 5}, {10, 0, 5}}, 0.02f, type)
        .LookAhead()
        .OnWaypoint({owner, [&](int index) { reached.push_back(index); }});
    RunFrames(2);
    // Index 0 is the start, followed by the three points. With only two frames to pass them, one
    // frame must report several.
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(flier.Position(), IsNear({10, 0, 5}));
    EXPECT_THAT(flier.Forward(), IsNear(RIGHT, 0.01f));
  }
}

TEST_F(Tweening, AShakeEndsWhereItBegan) {
  SceneObject& object = Spawn("at: [1, 2, 3]");
  ShakePosition(object, ONE, 0.5f);
  RunSeconds(0.1f);
  EXPECT_GT(Distance(object.Position(), Vec3(1, 2, 3)), 0.01f);
  RunSeconds(0.5f);
  EXPECT_THAT(object.Position(), IsNear({1, 2, 3}));
}

TEST_F(Tweening, AShakeWithoutRandomnessSwingsToAndFroAndWithItAnyWay) {
  // The strength is equal on all axes, so a shake that only swings to and fro keeps the three
  // angles equal.
  const auto isAlongTheLine = [](Vec3 euler) {
    return std::abs(euler.x - euler.y) + std::abs(euler.y - euler.z) < 0.01f;
  };
  for (const float randomness : {0.0f, 90.0f}) {
    SCOPED_TRACE(randomness);
    SceneObject& object = Spawn("{}");
    ShakeRotation(object, ONE * 20.0f, 1, 10, randomness);
    bool isEverAside = false;
    for (int frame = 0; frame < 30; frame++) {
      RunFrames(1);
      isEverAside |= !isAlongTheLine(object.LocalEuler());
    }
    // Without randomness no frame may leave the line; with it, one frame is enough.
    EXPECT_EQ(isEverAside, randomness > 0);
  }
}

}  // namespace
}  // namespace engine
