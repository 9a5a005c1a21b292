/*
 * Checks the stateless helpers for text, numbers, random picks, geometry and curves against fixed
 * inputs and results. Plain tests cover the pure text functions, and the others use the engine
 * fixture. Random helpers are checked by drawing often enough that a wrong result is very
 * unlikely, not by fixing a seed. Many cases pin down edges such as empty text, ties and values
 * outside a range.
 */
#include <set>

#include "foundation/core/Extensions.h"
#include "foundation/math/BezierCurveHelper.h"
#include "foundation/math/CustomMath.h"
#include "foundation/math/Lines.h"
#include "foundation/math/MinMax.h"
#include "foundation/text/NumberConvertationService.h"
#include "foundation/text/StringExtensions.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::_, ::testing::AllOf, ::testing::Each, ::testing::ElementsAre, ::testing::Gt, ::testing::Pair,
    ::testing::SizeIs, ::testing::UnorderedElementsAre;
using HelpersTest = EngineTest;

// Stored names depend on these exact forms, so the odd ones count too. A text with a space is
// split at spaces and not at capitals, as in "hello_worldagain". Converting twice is not harmless:
// "level_1" gains a second underscore before its digit.
TEST(StringExtensionsTest, SnakeCaseKeepsTheFormThatStoredNamesHave) {
  const std::pair<const char*, const char*> cases[] = {{"RewardTicket", "reward_ticket"},
                                                       {"Level12", "level_12"},
                                                       {"Wave2Boss", "wave_2_boss"},
                                                       {"Level 12", "level_12"},
                                                       {" 1a", "1a"},
                                                       {"Hello WorldAgain", "hello_worldagain"},
                                                       {"a-b.c", "a_b_c"},
                                                       {"level_1", "level__1"},
                                                       {"", ""}};
  for (const auto& [text, snake] : cases) EXPECT_EQ(StringExtensions::ToSnakeCase(text), snake);
  for (const char* text : {"reward_ticket", "level_12", "2_x", ""})
    EXPECT_TRUE(StringExtensions::IsSnakeCase(text)) << text;
  for (const char* text : {"Reward", "level12", "2x", "a b"})
    EXPECT_FALSE(StringExtensions::IsSnakeCase(text)) << text;
}

TEST(StringExtensionsTest, PascalCaseJoinsWords) {
  // The rest of each word is put in lower case, and runs of spaces or underscores count as one
  // break.
  EXPECT_EQ(StringExtensions::ToPascalCase(" HELLO  big_world"), "HelloBigWorld");
  EXPECT_TRUE(StringExtensions::IsPascalCase("HelloWorld"));
  for (const char* text : {"hello", "Hello_World", ""})
    EXPECT_FALSE(StringExtensions::IsPascalCase(text)) << text;
}

TEST(TimeConvertExtensionsTest, WritesOnlyTheChosenParts) {
  using enum TimeConvert;
  // 90061.5 is 86400 + 3600 + 60 + 1.5, which is one of each unit and 500 milliseconds.
  EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(90061.5), "01:01:01:01:500");
  EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(3725, Hours | Minutes | Seconds, true), "01h:02m:05s");
  // Parts that are not chosen are dropped, not folded into the next: 3723 is 1 h 2 min 3 s, and
  // the hour disappears.
  EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(3723, Minutes | Seconds, false, ' '), "02 03");
  // Rounding to whole milliseconds comes before the split, so 59.9996 carries over into a full
  // minute and never prints as 60 seconds.
  EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(59.9996, Minutes | Seconds), "01:00");
  EXPECT_EQ(ClockText(7193), "01:59:53");
  EXPECT_EQ(ClockText(30 * 86400 + 7193), "30d 01:59:53");
}

TEST(NumberConvertationServiceTest, CutsToOneDecimal) {
  // Digits past the first decimal are cut, so 1999 gives 1.9K and not 2K. A zero decimal is left
  // out, and negative numbers are written unshortened.
  const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1K"},        {1999, "1.9K"},
                                               {999'999, "999.9K"}, {2'500'000, "2.5M"}, {999'999'999, "1B"},
                                               {-5000, "-5000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberConvertationService::Short(number), text);
}

TEST_F(HelpersTest, NumbersRoundToEvenAndParseToZero) {
  // Halves go to the even neighbour: 2.5 falls to 2 and -1.5 to -2. Text must be a number as a
  // whole, so "12a" gives 0 and not 12.
  EXPECT_EQ(Extensions::ToInt(2.5f), 2);
  EXPECT_EQ(Extensions::ToInt(-1.5f), -2);
  EXPECT_EQ(Extensions::ToInt("12a"), 0);
  EXPECT_TRUE(Extensions::Approximately(0, 0));
  EXPECT_FALSE(Extensions::Approximately(0, 1e-7f));
  // The tolerance grows with the values: a gap of 0.5 passes at a million, while 1e-7 beside zero
  // does not.
  EXPECT_TRUE(Extensions::Approximately(1e6f, 1000000.5f));
  // Starts as true, so that the check below proves the call cleared it. The empty part between the
  // commas is left out of the result and reported only through this flag.
  bool isAllParsed = true;
  EXPECT_THAT(Extensions::TryGetNumbersByString("1,,2", ',', isAllParsed), ElementsAre(1, 2));
  EXPECT_FALSE(isAllParsed);
}

TEST_F(HelpersTest, RandomPicksUseEachElementOnceUnlessRepeatsAreAllowed) {
  std::vector list{1, 2, 3};
  // Without repeats, a request for 5 of 3 elements gives all three once, with no error.
  EXPECT_THAT(Extensions::RandomValues(list, 5), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(Extensions::RandomValues(list, 5, true), SizeIs(5));
  EXPECT_EQ(Extensions::RandomValue(std::vector<int>()), 0);

  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 600; i++) {
    std::vector shuffled = list;
    Extensions::Shuffle(shuffled);
    orders[shuffled]++;
  }
  // Three elements have 6 orders, so 600 shuffles give about 100 of each. The spread is near 9,
  // which puts 60 more than four deviations away, so a fair shuffle hardly ever fails.
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, Gt(60)))));
}

TEST_F(HelpersTest, RemovalTakesFirstOccurrences) {
  std::vector list{1, 2, 3, 1};
  // This takes the value of the last element, 1, and removes its first occurrence, so it is the
  // front of the list that goes.
  Extensions::RemoveLast(list);
  EXPECT_THAT(list, ElementsAre(2, 3, 1));
  // The result holds what was really removed. The 4 is not in the list and is skipped.
  EXPECT_THAT(Extensions::RemoveSequence(list, {1, 4, 3}), ElementsAre(1, 3));
  EXPECT_THAT(list, ElementsAre(2));
}

TEST_F(HelpersTest, PointsTurnAgainstYawAndScaleAboutAPivot) {
  // The angle is in radians, and a positive one leads from RIGHT to FORWARD, against the engine's
  // yaw. The next helper answers in degrees and ignores height.
  EXPECT_THAT(Extensions::RotatePointByYAxis(RIGHT, PI / 2), IsNear(FORWARD));
  EXPECT_FLOAT_EQ(CustomMath::YAngleBetweenPoints(UP, RIGHT), 90);
  EXPECT_EQ(Extensions::AddValues({1, 2, 3}, Extensions::KEEP, 5), Vec3(1, 7, 3));
  SceneObject& object = Spawn("at: [2, 0, 0]");
  // The distance from the pivot at x = 1 grows from 1 to 3, which moves the object from 2 to 4.
  Extensions::ScaleAround(object, RIGHT, Vec3(3));
  EXPECT_THAT(object.Position(), IsNear({4, 0, 0}));
}

TEST_F(HelpersTest, RangesReadFromContentAndWholeDrawsExcludeTheMaximum) {
  const auto range = Content::Read<MinMaxValue>(DataNode::Parse("[0.5, 2.7]", "test"));
  std::set<float> drawn;
  for (int i = 0; i < 100; i++) drawn.insert(range.RandomValue(true));
  // The limits are cut to 0 and 2 and the upper one is left out. A hundred draws practically never
  // miss one of the two values.
  EXPECT_THAT(drawn, ElementsAre(0, 1));
  // A single number sets both limits, and that value is returned although the maximum is otherwise
  // excluded.
  EXPECT_EQ(Content::Read<MinMaxInt>(DataNode::Parse("5", "test")).RandomValue(), 5);
  EXPECT_THROW(Content::Read<MinMaxInt>(DataNode::Parse("[1, 2, 3]", "test")), ContentError);
}

TEST_F(HelpersTest, BezierCurvesStopAtTheEndAndExtrapolateBeforeTheStart) {
  const Vec3 points[] = {ZERO, RIGHT, {1, 0, 1}};
  // With weights 0.25, 0.5 and 0.25, x is 0.5 + 0.25 and z is 0.25.
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(0.5f, points), IsNear({0.75f, 0, 0.25f}));
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(2, points), IsNear(points[2]));
  // Time is limited only from above. At -1 the weights are 4, -4 and 1, which gives (-4 + 1, 0,
  // 1).
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(-1, points), IsNear({-3, 0, 1}));
  // A step of 0.25 includes both ends: 0, 0.25, 0.5, 0.75 and 1.
  EXPECT_THAT(BezierCurveHelper::GetPositionsByBeziePoints(points, 0.25f), SizeIs(5));
  EXPECT_THROW(BezierCurveHelper::GetPositionsByBeziePoints(points, 0), std::invalid_argument);
  EXPECT_THAT(BezierCurveHelper::RoundLine(ZERO, FORWARD * 4.f, RIGHT * 4.f, 1, 1),
              ElementsAre(IsNear(RIGHT), IsNear({0, 0, 3})));
}

TEST_F(HelpersTest, LinesAreWalkedAndSampled) {
  const Vec3 path[] = {ZERO, {10, 0, 0}, {10, 0, 10}};
  int index = 0;
  // 1.5 s at speed 10 is 15 units: the whole first leg and 5 of the second. The index names the
  // point being walked towards.
  EXPECT_THAT(LinearMovement::PositionBytTime(path, 1.5f, 10, index), IsNear({10, 0, 5}));
  EXPECT_EQ(index, 2);
  EXPECT_THAT(LinearMovement::PositionBytTime(path, 3, 10, index), IsNear(path[2]));

  const Lines ellipse{.yPosition = 1, .isEllipse = true, .a = 2, .b = 1, .rotationAngle = 90, .step = 50};
  // The half-axis of 2 is turned by 90 degrees onto z, and a step of 50 is half a turn. The first
  // point comes again at the end to close the line.
  EXPECT_THAT(ellipse.GetPositions(), ElementsAre(IsNear({0, 1, 2}), IsNear({0, 1, -2}), IsNear({0, 1, 2})));
  const Lines run{.beziePoints = {ONE}, .useAngle = true, .magnitude = 10, .step = 60};
  // A step of 60 on a magnitude of 10 moves 6 units, so x is 1, 7 and 13. The start's height of 1
  // is not kept.
  EXPECT_THAT(run.GetPositions(), ElementsAre(IsNear({1, 0, 1}), IsNear({7, 0, 1}), IsNear({13, 0, 1})));
}

}  // namespace
}  // namespace game
