/*
 * Checks the row of level previews: which are locked, when a tower has its colours and where the
 * camera comes to rest. The row is set by config before the menu opens with a given number of
 * levels won, and the camera's x is then compared with the places in the row. Previews do not all
 * exist at once, so tests that look at the entire row spawn it first.
 */
#include "menu/preview/LevelPreview.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "menu/MenuTest.h"
#include "menu/preview/CameraScroller.h"
#include "menu/preview/LevelPreviewContainer.h"
#include "menu/preview/LevelPreviewScrollModeService.h"

namespace game {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class LevelPreviewTest : public MenuTest {
 protected:
  /// A row of four, however many levels the game has.
  void SetUp() override {
    MenuTest::SetUp();
    const char* levels = R"({"levels":[{"path":"levels/Level1"},{"path":"levels/Level2"},)"
                         R"({"path":"levels/Level3"},{"path":"levels/Level4"}]})";
    // Both settings get the same list through the one argument {0}. The braces inside the list are
    // left alone, as it is an argument and not part of the format.
    player.Run(
        fmt::format("config pregenerated_levels {0} \n config pregenerated_random_levels {0}", levels));
  }

  static float CameraX() { return The<CameraScroller>().VirtualCamera().Object().Position().x; }
  static float PlaceX(std::size_t index) {
    return FindAll<LevelPreviewContainer>().at(index)->Place().Position().x;
  }

  static std::vector<bool> LocksOfWholeRow() {
    The<LevelPreviewScrollModeService>().SpawnAllScrollPreviews();
    std::vector<bool> locks;
    for (const auto& preview : FindAll<LevelPreview>()) locks.push_back(preview->IsLocked());
    return locks;
  }
};

TEST_F(LevelPreviewTest, LevelsAheadAreLockedUntilTheFixedOrderIsBehind) {
  OpenMenu(1);
  player.Run("expect visible text:level 2");
  EXPECT_EQ(PlaceX(1), CameraX());
  // With one level won, that level and the next are open. With five won, more than the row holds,
  // nothing is locked.
  EXPECT_THAT(LocksOfWholeRow(), ElementsAre(false, false, true, true));

  OpenMenu(5);
  EXPECT_THAT(LocksOfWholeRow(), Each(false));
}

TEST_F(LevelPreviewTest, ATowerHasItsColoursOnceItsLevelIsWon) {
  OpenMenu(1);
  The<LevelPreviewScrollModeService>().SpawnAllScrollPreviews();
  player.Step();
  const auto towers = FindAll<TowerPreviewVisual>();
  EXPECT_EQ(towers.at(0)->GetComponent<Renderer>()->GetMaterial().Name(), "lit");
  EXPECT_EQ(towers.at(1)->GetComponent<Renderer>()->GetMaterial().Name(), "hologram");
}

TEST_F(LevelPreviewTest, ALevelThatIsNotInTheRowTakesTheLastPlace) {
  player.Run(R"(config pregenerated_levels {"levels":[{"path":"levels/Level1"},{"path":"levels/Level2"}]}
                config pregenerated_random_levels {"levels":[{"path":"levels/Level4"}]})");
  // Both levels of the first list are won and the next is not among them, so the camera stands at
  // index 1, the end of a row of two.
  OpenMenu(2);
  EXPECT_EQ(PlaceX(1), CameraX());
}

TEST_F(LevelPreviewTest, ADragSnapsToTheNearestLevelAndClosingGoesBackToTheCurrentOne) {
  OpenMenu(1);
  Tap("Preview");
  // Dragging left leads on to index 2. The shorter drag back does not get past the middle between
  // two levels, so it snaps to the same place.
  player.Run("expect not touchable GameButton \n drag Hint -420 0 \n wait 1");
  EXPECT_FLOAT_EQ(CameraX(), PlaceX(2));
  player.Run("drag Hint 120 0 \n wait 1");
  EXPECT_FLOAT_EQ(CameraX(), PlaceX(2));

  Tap("Back");
  EXPECT_FLOAT_EQ(CameraX(), PlaceX(1));
  EXPECT_EQ(FindAll<LevelPreview>().size(), 1u);
  player.Run("expect touchable Play \n expect touchable TowersButton");
}

TEST_F(LevelPreviewTest, TheRowsEndIsElasticAndAJumpFindsItsPlacesAgain) {
  OpenMenu(0);
  CameraScroller& scroller = The<CameraScroller>();
  scroller.DoScroll(-1);
  // The camera's x is taken as the length of one free step, so the row has to begin at x = 0.
  const float freeStep = CameraX();
  scroller.DoScroll(-1e6f);
  const float limit = CameraX();
  scroller.DoScroll(-1);
  EXPECT_EQ(CameraX(), limit);

  const float halfway = (limit + PlaceX(3)) / 2;
  // Scrolling back is not slowed, so this lands midway between the last place and the limit. If
  // they were at 10 and 12 with a step of 0.5, it would scroll 2 units back to 11, and the next
  // step outwards would be 0.25.
  scroller.DoScroll((limit - halfway) / freeStep);
  player.Step();
  scroller.DoScroll(-1);
  EXPECT_NEAR(CameraX() - halfway, freeStep / 2, 1e-3);

  scroller.LockToClosestElement(true);
  player.Wait(1);
  EXPECT_FLOAT_EQ(CameraX(), PlaceX(3));
  player.Run("expect visible text:iron canyon");
  // The jump passed the entire row without leaving its previews behind.
  EXPECT_LE(FindAll<LevelPreview>().size(), 2u);
}

}  // namespace
}  // namespace game
