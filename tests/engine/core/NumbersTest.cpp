/*
 * Pins down the numeric ground rules that other code builds on: rotations, rounding, remainders,
 * number text, random draws, easing curves and calendar time. Expected values are mostly worked
 * out by hand, while the remainder is compared with std::fmod over edge cases and seeded random
 * angles. The clock test alone needs a running engine, since its time moves with the frames.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/Turns.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Space, EulerAnglesTurnTheDocumentedWayAndReadBack) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * FORWARD, IsNear(RIGHT));
  EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(-UP));
  EXPECT_THAT(FromEuler({0, 0, 90}) * RIGHT, IsNear(UP));
  // At a pitch of 90, yaw and roll turn about the same axis, so the last case reads back only if
  // the whole turn is given to yaw.
  for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(30, 200, 10), Vec3(350, 359, 181), Vec3(90, 45, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
  }
  // Angles read back from 0 up to 360, so -10 returns as 350 and -90 as 270.
  EXPECT_THAT(ToEuler(FromEuler({-10, -90, 0})), IsNear({350, 270, 0}, 0.01f));
}

TEST(Space, DegenerateDirectionsAreSurvivable) {
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), ZERO);
  EXPECT_EQ(LookRotation(ZERO), NO_ROTATION);
  // UP and -UP are the hard ones, since a cross product with UP gives them no sideways axis.
  for (const Vec3& direction : {UP, -UP, RIGHT, -FORWARD})
    EXPECT_THAT(LookRotation(direction) * FORWARD, IsNear(direction));
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

// A spin's angle is drawn from it, so it must be the remainder itself, to the bit, for any angle: signs,
// zeros, whole turns and a hair either side of them, long spins and what is not a number.
TEST(Numbers, AngleWithinOneTurnIsTheRemainderToTheBit) {
  std::vector<double> angles{0.0,
                             -0.0,
                             359.99999999999994,
                             360,
                             720,
                             -360,
                             1e-300,
                             0x1p50,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::nan("")};
  for (const double turns : {1.0, 2.0, 3.0, 1e6, 123456789.0, 1e12}) {
    // The nearest doubles below and above a whole number of turns, where a remainder jumps between
    // almost 360 and almost 0.
    angles.push_back(std::nextafter(turns * 360, 0.0));
    angles.push_back(std::nextafter(turns * 360, 1e300));
  }
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> exponent(-10, 48);
  // Sizes run from about 0.001 (2 to the -10) to about 2.8e14 (2 to the 48), with the sign
  // alternating.
  for (int i = 0; i < 3000; i++) angles.push_back((i % 2 ? -1 : 1) * std::exp2(exponent(random)));
  for (const double angle : angles) {
    // Bits are compared because == takes -0.0 for 0.0 and finds a NaN unequal to itself.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(WithinOneTurn(angle)),
              std::bit_cast<std::uint64_t>(std::fmod(angle, 360.0)))
        << std::hexfloat << angle;
  }
}

TEST(Numbers, BecomeText) {
  // The F1 row turns -0.25 into -0.3, so text rounds halves away from zero, unlike RoundToInt.
  // Braces that name no argument stay as they were written.
  const std::pair<std::string, const char*> cases[] = {
      {NumberText(1.0f), "1"},
      {NumberText(0.1f), "0.1"},
      {NumberText(0.00001f), "1E-05"},
      {FillPattern("{0:00}:{1:D2}", {3, 7}), "03:07"},
      {FillPattern("{0:0.##} {1:F1} {2:0.##}", {1.5f, -0.25f, 2.0f}), "1.5 -0.3 2"},
      {FillPattern("{1} of {0}", {"ten", 4}), "4 of ten"},
      {FillPattern("{0} {x} }{", {}), "{0} {x} }{"},
  };
  for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
}

TEST(RandomSource, RepeatsForASeedAndExcludesAnIntegerMaximum) {
  RandomSource first(7), second(7);
  std::array<int, 4> counts{};
  for (int i = 0; i < 3000; i++) {
    const int drawn = first.Range(0, 3);
    ASSERT_EQ(drawn, second.Range(0, 3));
    counts.at(drawn)++;
  }
  // Each of the three values is expected about 1000 times, give or take 26, so 900 leaves ample
  // room. The fourth count stays 0 because 3 is excluded.
  EXPECT_THAT(counts, ::testing::ElementsAre(::testing::Gt(900), ::testing::Gt(900), ::testing::Gt(900), 0));
}

TEST(Curve, EasesEndExactlyAndKeysAreClampedInTimeOnly) {
  for (const Ease ease : ValuesOf<Ease>()) {
    EXPECT_NEAR(Curve(ease).Evaluate(0.0001f), 0, 0.02f) << NameOf(ease);
    EXPECT_NEAR(Curve(ease).Evaluate(0.9999f), 1, 0.02f) << NameOf(ease);
  }
  EXPECT_FLOAT_EQ(Curve(Ease::OutQuad).Evaluate(0.5f), 0.75f);
  // The middle key overshoots to 1.2 and must be kept, while time 9 is held at the last key and
  // gives 1.
  const Curve pop = Curve::Smooth({{0, 0}, {0.5f, 1.2f}, {1, 1}});
  EXPECT_FLOAT_EQ(pop.Evaluate(0.5f), 1.2f);
  EXPECT_FLOAT_EQ(pop.Evaluate(9), 1);
}

using WallClockTest = EngineTest;

TEST_F(WallClockTest, CountsFromYearOneAndFollowsTheFramesWhenReplaced) {
  EXPECT_EQ(DateTime::FromCivil({1970, 1, 1}).ticks, 621'355'968'000'000'000);
  WallClock::Replace(DateTime::FromCivil({2024, 2, 28, 23, 59, 59}), TimeSpan::FromSeconds(-3600));
  // Game time stands still, yet the replaced clock must still move on with the frames.
  Time::SetScale(0);
  RunSeconds(2);
  // Two seconds after 23:59:59 on 28 February of a leap year it is the 29th in UTC. An hour
  // behind, local time is 23:00:01 on the 28th.
  EXPECT_EQ(WallClock::UtcNow().ToCivil().day, 29);
  EXPECT_EQ(WallClock::Now().ToCivil().hour, 23);
}

}  // namespace
}  // namespace engine
