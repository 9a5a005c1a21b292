/*
 * Steps three kinds of timer through frames of a chosen length and checks what they report and
 * when they finish. Tick sets the time scale and runs the frames; Finish and Report make callbacks
 * that record into the fixture, so a test can read the results after its ticks.
 */
#include "foundation/timers/Timer.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::ElementsAre, ::testing::FloatNear, ::testing::Pointwise;

class TimerTest : public EngineTest {
 protected:
  /// Frames of that much game time.
  void Tick(float seconds, int count = 1) {
    Time::SetScale(seconds / Time::NOMINAL_FRAME);
    RunFrames(count);
  }

  Callback<> Finish() {
    return {Owner::Application(), [this] { finishes++; }};
  }
  Callback<float> Report() {
    return {Owner::Application(), [this](float time) { reports.push_back(time); }};
  }

  int finishes = 0;
  std::vector<float> reports;
};

TEST_F(TimerTest, AForwardTimerFinishesOneTickAfterItsTarget) {
  ForwardTimer timer;
  timer.Start(1, Finish(), Report());
  // The third tick reaches 1.2 and passes the target of 1, but the finish comes only with a later
  // tick.
  Tick(0.4f, 3);
  EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), {0.4f, 0.8f, 1.2f}));
  EXPECT_EQ(finishes, 0);
  Tick(0.4f, 3);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TimerTest, ABackwardTimerRunsAtOneSpeedHoweverOftenItIsRestarted) {
  BackwardTimer timer;
  for (int round = 1; round <= 3; round++) {
    reports.clear();
    // The paused run of 5 must leave nothing behind: a timer ticked twice a frame would report 0.2
    // first, not 0.6.
    timer.Start(5, {});
    timer.Pause();
    timer.Start(1, Finish(), Report());
    Tick(0.4f, 2);
    EXPECT_EQ(finishes, round - 1);
    Tick(0.4f);
    EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), {0.6f, 0.2f, -0.2f}));
    EXPECT_EQ(finishes, round);
  }
}

TEST_F(TimerTest, ACallbackMayStopOrDestroyAnyTimerWithoutDisturbingTheRest) {
  BackwardTimer bystander, stopped;
  auto destroyed = std::make_unique<BackwardTimer>();
  auto culprit = std::make_unique<BackwardTimer>();
  bystander.Start(9, {}, Report());
  stopped.Start(0, Finish());
  destroyed->Start(0, Finish());
  // Its first report stops or destroys all three timers that are due, itself included, so none of
  // their finishes may come.
  culprit->Start(0, Finish(), {Owner::Application(), [&] {
                                 stopped.Stop();
                                 destroyed.reset();
                                 culprit.reset();
                               }});
  Tick(1, 2);
  EXPECT_EQ(finishes, 0);
  EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), {8.f, 7.f}));
}

TEST_F(TimerTest, ATimerRestartedByItsOwnCallbackRunsAgainAtOneSpeed) {
  BackwardTimer timer;
  std::function<void()> start = [&] {
    timer.Start(1,
                {Owner::Application(),
                 [&] {
                   if (++finishes < 2) start();
                 }},
                Report());
  };
  start();
  Tick(0.4f, 8);
  // Each run takes three ticks, so the last two of the eight report nothing.
  EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), {0.6f, 0.2f, -0.2f, 0.6f, 0.2f, -0.2f}));
  EXPECT_EQ(finishes, 2);
}

TEST_F(TimerTest, ASpanTimerStepsAtMostASecondAFrameAndEndsASecondLate) {
  TimeSpanTimer timer;
  std::vector<int> seconds;
  timer.Start(TimeSpan::FromSeconds(2), Finish(),
              {Owner::Application(), [&](TimeSpan span) { seconds.push_back(span.Seconds()); }});
  Tick(2.5f, 2);
  // Two frames give three reports, as the full 2 is reported at the start; a frame of 2.5 seconds
  // takes off just one.
  EXPECT_THAT(seconds, ElementsAre(2, 1, 0));
  EXPECT_EQ(finishes, 0);
  Tick(2.5f, 3);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace game
