/*
 * Checks where rectangles end up on a screen canvas. Each test describes a small tree as text and
 * lets Show lay it out in one frame. The tests then compare edges in screen pixels or positions
 * between anchors, mostly after a change. At the starting size a pixel equals a canvas unit.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
  Show(
      "Bar: {rect: {left: 30, right: 30, top: 20, height: 100}, children: {Icon: {rect: {right: 0, size: "
      "50}}}}");
  EXPECT_THAT(Part("Bar"), Spans(30, 1800, 1050, 1900));

  Screen::Resize(540, 1200);
  RunFrames();
  // The canvas scale is the smaller of width / 1080 and height / 1920, here 0.5 against 0.625, so
  // 1200 pixels become 2400 units.
  EXPECT_EQ(RectOf(*canvas).Size(), Vec2(1080, 2400));
  EXPECT_THAT(Part("Icon"), Spans(500, 1152.5, 525, 1177.5));

  Screen::Resize(720, 960);
  RunFrames();
  EXPECT_EQ(RectOf(*canvas).Size(), Vec2(1440, 1920));
}

TEST_F(LayoutTest, ThePoseAndTheAnchoredPositionShowEachOther) {
  Show("Icon: {rect: {left: 0, bottom: 0, size: 100}}");
  Named("Icon").SetPosition({300, 400, 0});
  EXPECT_EQ(Part("Icon").AnchoredPosition(), Vec2(300, 400));

  MoveAnchoredTo(Part("Icon"), {70, 80}, 0.1f);
  RunSeconds(0.2f);
  EXPECT_THAT(Named("Icon").Position(), IsNear({70, 80, 0}));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOnScreenOrThePlaceBetweenTheAnchors) {
  Show(
      "A: {rect: {left: 0, bottom: 0, size: 100}}, B: {rect: {left: 0, bottom: 0, size: 100}}, Box: {rect: "
      "200}");
  EXPECT_THAT(Instantiate(Part("A"), Named("Box")), Spans(200, 200, 300, 300));
  Named("B").SetParent(&Named("Box"), Keep::LocalPose);
  EXPECT_THAT(Part("B"), Spans(200, 200, 300, 300));
  // The copy and B are in Box already, so A becomes child 2.
  Named("A").SetParent(&Named("Box"), Keep::WorldPose);
  EXPECT_THAT(RectOf(Named("Box").Child(2)), Spans(0, 0, 100, 100));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsInactiveChildren) {
  Show(R"(Row: {rect: {bottom: 0, height: 100}, row: {gap: 10, padding: 20}, children: {
            Fixed: {rect: [200, 40]}, Hidden: {active: false, rect: [300, 40]}, Rest: {rect: fill}}})");
  EXPECT_THAT(Part("Fixed"), Spans(20, 30, 220, 70));
  EXPECT_THAT(Part("Rest"), Spans(230, 20, 1060, 80));

  Named("Hidden").SetActive(true);
  Named("Rest").SetAsFirstSibling();
  LayoutRule::Rebuild(Named("Row"));
  // Two paddings of 20, two gaps of 10 and the widths 200 and 300 leave 520 of 1080, so Rest ends
  // at 540.
  EXPECT_THAT(Part("Rest"), Spans(20, 20, 540, 80));
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrame) {
  Show(R"(Column: {rect: {top: 0, height: 0, pivot: [0.5, 1]}, column: 10, fit: height, children: {
            Cards: {grid: {cell: [300, 200], gap: 20}, fit: height, children: {Card: {rect: fill, repeat: {count: 4}}}},
            Foot: {rect: {height: 50}}}})");
  // Three cells and two gaps take 940 of 1080, which leaves 70 at each side. Card 4 starts the
  // second row, 220 below the first.
  EXPECT_THAT(Part("Card 4"), Spans(70, 1500, 370, 1700));
  EXPECT_THAT(Part("Foot"), Spans(0, 1440, 1080, 1490));
}

TEST_F(LayoutTest, ALayoutLeavesAChildWhereAnAnimationPutIt) {
  Show("Row: {row: 0, children: {Item: {rect: [100, 100]}}}");
  Part("Item").SetAnchoredPosition({0, 60});
  RunFrames(2);
  EXPECT_EQ(Part("Item").AnchoredPosition(), Vec2(0, 60));
}

}  // namespace
}  // namespace engine
