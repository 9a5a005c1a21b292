/*
 * Walks through the main menu by taps and scripted checks: its tabs, the follow reward, the
 * notices on locked parts, the question about a stored level and the starter pack. Saved values
 * and config are written before OpenMenu, which brings the menu up for a given number of levels
 * won. Handlers are attached after it, so they hear what the taps cause and not the opening
 * itself.
 */
#include <fstream>

#include "engine/host/Platform.h"
#include "level/data/LevelSavedInfo.h"
#include "menu/MenuTest.h"
#include "menu/main/MainMenuManager.h"
#include "menu/main/MainMenuUniversalWindow.h"
#include "meta/rank/RankManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class MainMenuTest : public MenuTest {
 protected:
  /// Level 2 was left in that wave, which began with 100 Money.
  void LeaveLevel(int wave, int moneyNow) {
    // The game is closed first, so that the next start reads these values. Doubled braces come out
    // as single ones in the stored JSON, while the plain ones take the wave and the money.
    if (player.IsRunning()) player.Quit();
    player.Run(fmt::format(R"(set SavedLevelInfo string {{"levelName":"level2"}}
                              set LastWaveSaveInfo string {{"wave":{},"lastWaveStartMoney":100}}
                              set MoneyCurrencyCount int {})",
                           wave, moneyNow));
  }
};

TEST_F(MainMenuTest, OnlyAnotherOpenTabChangesThePart) {
  OpenMenu(2);
  std::vector<MenuPartType> entered;
  The<MainMenuManager>().OnMenuPartChanged.Subscribe(Owner::Application(),
                                                     [&](MenuPartType type) { entered.push_back(type); });
  // This tab is already open and the next one is locked, so neither may be reported as a change.
  Tap("GameButton");
  Tap("LockedButton");
  player.Run("expect visible text:coming soon \n expect window GameMenu");
  Tap("TowersButton");
  player.Run(
      "expect window TowersMenu \n expect not window GameMenu \n wait 1 \n expect not visible text:coming "
      "soon");

  // Back and forth within a frame, while the first window is still leaving.
  for (const MenuPartType type : {MenuPartType::Game, MenuPartType::Towers, MenuPartType::Game})
    The<MainMenuUniversalWindow>().SelectMenuButton(type);
  player.Run("wait 1 \n expect touchable Play \n expect not window TowersMenu");
  // The first entry comes from the tap on Towers, the other three from the quick switches, which
  // are all reported although only the last one stays.
  EXPECT_THAT(entered, ElementsAre(MenuPartType::Towers, MenuPartType::Game, MenuPartType::Towers,
                                   MenuPartType::Game));
}

TEST_F(MainMenuTest, TheFollowButtonsCoinsFlyToABarThatSlidesInAndItOpensThePageThatIsSet) {
  std::vector<std::string> opened;
  // Has to be called again after each OpenMenu. An earlier subscription does not outlast the
  // reopening, or the second address would be recorded twice.
  const auto listen = [&] {
    Platform::OnUrlOpened.Subscribe(Owner::Application(),
                                    [&](const std::string& url) { opened.push_back(url); });
  };
  OpenMenu(2);
  listen();
  // Pausing and resuming plays the trip to the page and back, after which the coins fly.
  player.Run("expect not visible ValueBar(Clone) \n tap Follow \n pause \n resume \n wait 0.4");
  player.Run(
      "expect visible ValueBar(Clone)/Text \n until 4 store coins_count == 50 \n expect visible text:50");
  player.Run("wait 3 \n expect not visible ValueBar(Clone)/Text \n expect not visible Follow/Coins");

  std::ofstream(player.ConfigFolder() / "services.yaml") << "socialPageUrl: https://example.org/elsewhere";
  OpenMenu(2);
  listen();
  // A second visit still opens the page but brings no bar and no coins, so the total stays at 50.
  player.Run("tap Follow \n pause \n resume \n wait 1 \n expect not visible ValueBar(Clone)/Text");
  EXPECT_THAT(opened,
              ElementsAre("https://example.org/steelhold/community", "https://example.org/elsewhere"));
  EXPECT_EQ(ProgressManager::CoinsCount(), 50);
}

TEST_F(MainMenuTest, TheTowersTabIsLockedUntilItsLevelAndSaysWhich) {
  // A level of 4 is named in the notice, while -1 names none and gives the general one.
  for (const auto& [opensAt, notice] : {std::pair{4, "opens at level 4"}, {-1, "coming soon"}}) {
    player.Run(fmt::format("config tower_upgrade_available_level {}", opensAt));
    OpenMenu(2);
    Tap("TowersButton");
    player.Run(fmt::format("expect visible text:{} \n expect window GameMenu", notice));
  }
}

TEST_F(MainMenuTest, TheRankAndSettingsStillWorkAfterThePreview) {
  OpenMenu(1);
  // Going there and back twice shows that the way back leaves the menu usable more than once.
  for (const char* target : {"Preview", "Back", "Preview", "Back"}) Tap(target);
  RankManager::AddRankPoints(1);
  player.Run(fmt::format("expect visible text:1/{}", RankManager::GetRankInfo().pointsNeeded));
  Tap("Settings");
  player.Run("expect window Settings \n expect not touchable GameButton");
}

TEST_F(MainMenuTest, AStoredLevelIsOfferedByTheWindowThatFitsWhatIsAtStake) {
  struct Case {
    int wave, moneyNow;
    const char *window, *refusal;
    int moneyLeft;
  };
  // Refusing costs the 60 gained since the wave began (160 - 100) only when the wave is -1. At
  // wave 2 the same 160 is kept, and at wave 1 there is no gain to lose.
  for (const Case& each :
       {Case{1, 100, "UWantContinue", "GiveUp", 100}, Case{-1, 160, "UWantLeaveAndLoseWindow", "Leave", 100},
        Case{2, 160, "UWantContinue", "GiveUp", 160}}) {
    LeaveLevel(each.wave, each.moneyNow);
    OpenMenu(1);
    player.Run(fmt::format("expect window {}", each.window));
    Tap(each.refusal);
    player.Run("expect touchable Play");
    EXPECT_EQ(SaveManager::LevelSavedInfo().levelName, "") << each.window;
    EXPECT_EQ(SaveManager::GetCurrency(CurrencyType::Money), each.moneyLeft) << each.window;
  }

  // With this setting on, the same kind of stored level raises no question and the menu is free at
  // once.
  LeaveLevel(1, 160);
  player.Run("config is_decreasing_wave_after_lose 1");
  OpenMenu(1);
  player.Run("expect touchable Play");
}

TEST_F(MainMenuTest, TheStarterPackWaitsForTheQuestionAndOpensByItselfOnlyOnce) {
  player.Run("set IsStarterPackShown int 0");
  LeaveLevel(1, 100);
  OpenMenu(3);
  // The question about the stored level comes first; the pack opens only when that is answered.
  player.Run("expect not window StarterPack");
  Tap("GiveUp");
  player.Run("expect window StarterPack");

  // The pack has been shown by now, so this time it takes a tap to open it. After the purchase its
  // button is gone.
  OpenMenu(3);
  player.Run("expect not window StarterPack \n purchase succeed");
  Tap("Starter");
  Tap("text:$");
  player.Run("until 5 not window StarterPack \n wait 1 \n expect not touchable Starter");
}

}  // namespace
}  // namespace game
