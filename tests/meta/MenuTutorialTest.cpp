/*
 * Plays the menu tutorial with the script's "follow" command, which does what the tutorial points
 * at, and checks it under interruptions, stray touches, an impossible step and hasty tapping.
 * Progress lives in a stored step index that outlasts a kill, and the tests judge the outcome by
 * stored cards, stored offers and reported events.
 */
#include "engine/input/Input.h"
#include "menu/MenuTest.h"
#include "meta/menututorial/MetaTutorialController.h"
#include "playtest/driver/Touches.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

/// A player with no currency, who has not won the first level.
class MenuTutorialTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Comes after the base set-up, so that these values are the ones that stand when a test
    // begins.
    player.Run("set MetaTutorialStateIndex int 0 \n set IsTutorialCompleted int 1");
  }
};

// How many guided taps are made before the game is killed, and the step index that must be stored
// after the restart.
struct Interruption {
  int taps;
  int storedStep;
};

class InterruptedMenuTutorialTest : public MenuTutorialTest,
                                    public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedMenuTutorialTest, ResumesFromItsCheckpointAndDoesEverythingOnce) {
  OpenMenu(0);
  player.Run(fmt::format("follow 60 {} \n kill \n start SquadScene", GetParam().taps));
  // The index moves only at checkpoints, so it can lag behind the taps: it is 2 after five taps
  // and 4 after six.
  EXPECT_EQ(SaveManager::MetaTutorialStateIndex(), GetParam().storedStep);

  // Without a tap count the tutorial is followed to its end. One opening in the store shows that
  // resuming did not open the package a second time.
  player.Run(R"(follow 60
                expect store Regular contains "openingsCount":1
                expect event tutorialStep meta_tutorial play_game)");
  const std::vector<CardSavedInfo> cards = UnitCardsStorage::UnitsCardsNonCached();
  // Guards the indexing below. Level 2 on the first card then means that it was upgraded exactly
  // once.
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].cardLevel, 2);
  EXPECT_TRUE(cards[0].isEquipped && cards[1].isEquipped);
}

INSTANTIATE_TEST_SUITE_P(
    AfterEachTap, InterruptedMenuTutorialTest,
    testing::ValuesIn<std::vector<Interruption>>(
        {{1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 4}, {7, 4}, {8, 4}, {9, 6}, {10, 6}}),
    [](const auto& test) { return std::to_string(test.param.taps); });

TEST_F(MenuTutorialTest, OnlyWhatItPointsAtTakesATouchAndTheShopStaysStill) {
  // Touches are blocked even before the first highlight appears. After the drag the package's
  // button can still be touched, so the list has not scrolled away.
  player.Run(R"(start SquadScene
                wait 0.5
                expect not unlocked
                until 3 highlighted
                expect not touchable Play
                expect not touchable SquadButton
                tap ShopButton
                until 3 highlighted
                expect not touchable ThankU/Buttons/Buy
                drag Regular/Buttons/Buy 0 900
                wait 1
                expect touchable Regular/Buttons/Buy)");
}

TEST_F(MenuTutorialTest, AStepThatCannotBeDoneDoesNotTrapThePlayer) {
  // The free package is gone, and with it the cards and the recruit.
  player.Run(R"(set Regular string {"openingsCount":1}
                start SquadScene
                follow 30 4
                wait 2
                expect not highlighted
                tap Close
                follow 30
                expect event tutorialStep meta_tutorial equip_card)");
}

TEST_F(MenuTutorialTest, TappingWithoutRestNeitherSkipsAStepNorUpgradesTwice) {
  // Money and cards are handed out generously, so that a lack of them is not what prevents a
  // second upgrade.
  player.Run(R"(set MoneyCurrencyCount int 5000
                set UpgradeCardsSavedInfo string {"upgradeCardsCountByType":{1:50}})");
  OpenMenu(0);
  while (SaveManager::MetaTutorialStateIndex() != MetaTutorialController::FINISHED) {
    player.Run("follow 60 1");
    // Remembered before the extra taps, so all three hit the old spot even if the highlight has
    // moved on.
    const Vec2 point = Input::PointerPosition();
    for (int tap = 0; tap < 3; tap++) playtest::TapAt(player, point);
  }
  player.Run("expect event tutorialStep meta_tutorial equip_card \n expect not event squad_upgrade 2,3");
}

}  // namespace
}  // namespace game
