/*
 * Drives the windows that interrupt or end a level through scripted commands against a running
 * bare shell. A test prepares progress, currency or config, opens a window, presses its controls
 * by script and then reads back the balance, the time scale, the sound state or the reported
 * events. The shell has to be started before a window is shown, because ShowWin and
 * SettingsWindow::Open act on the game that is running.
 */
#include <fstream>

#include "engine/ui/Label.h"
#include "foundation/audio/SoundManager.h"
#include "level/windows/CardsEndLevelWindow.h"
#include "level/windows/ReviveWindow.h"
#include "level/windows/SettingsWindow.h"
#include "playtest/driver/Driver.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/windows/WindowManager.h"
#include "support/Labels.h"

namespace game {

namespace {

using ::testing::ElementsAre;

/// The windows that pause or close a level, on the bare shell and pressed by touch.
class LevelWindowsTest : public ::testing::Test {
 protected:
  // Runs even after a failed assertion, so a game that was left open does not reach the next test.
  void TearDown() override { game.Finish(); }

  // Progress is stored before the window opens, and the three seconds give the window time to
  // settle before a caller reads or taps it.
  void ShowWin(int completedLevels, int money, int gold, std::vector<DefendUnitUiInfo> towers = {}) {
    ProgressManager::SetLastCompletedLevel(completedLevels);
    const auto info = std::make_shared<CardsWinWindowInfo>();
    info->earnedCurrencies = {{CurrencyType::Money, money}, {CurrencyType::Gold, gold}};
    info->defendUnitInfos = std::move(towers);
    window = WindowManager::Instance().ShowWindow(WindowType::CardsWinWindow, info);
    game.Run("wait 3");
  }

  // Declared first and so destroyed last, after the subscriptions and the window reference.
  playtest::Driver game;
  Ref<BaseWindow> window;
  Tracked listener;
};

TEST_F(LevelWindowsTest, TheWinRanksAtMostFiveTowersAndLeavesOutGoldThatWasNotFound) {
  using enum TowerUnitType;
  game.Run("start BareShell");
  // Six entries compete for five rows. Shares are ranked downwards and cut rather than rounded, so
  // 0.535 reads 53% and 0.299 reads 29%. The NaN gets no row and must not disturb the order of the
  // rest.
  ShowWin(1, 40, 0,
          {{PillBox, 0.1f},
           {MachineGun, 0.299f},
           {PillBox, NAN},
           {TeslaGun, 0.535f},
           {MachineGun, 0.05f},
           {DroneGun, 0.02f}});

  EXPECT_THAT(TextsOf(*window, "Percent"), ElementsAre("53%", "29%", "10%", "5%", "2%"));
  EXPECT_EQ(TextsOf(*window, "Name").front(), "Tesla Coil");
  EXPECT_THAT(TextsOf(*window, "Amount"), ElementsAre("40"));
  game.Run("expect not visible AddMoney \n tap Continue \n until 1 not window CardsWinWindow");
}

TEST_F(LevelWindowsTest, TheAdvertPaysAShareOfTheEarningsOnceAndOnlyWhenWatched) {
  game.Run("config added_money_percent_on_end_screen 0.25 \n start BareShell");
  // A quarter of 1000 is 250. A quarter of 300 is only 75 and that of -50 is negative, so both are
  // raised to the least offer of 100.
  for (const auto& [earned, offered] : {std::pair{1000, 250}, {300, 100}, {-50, 100}}) {
    // Starting each round from zero makes the final balance the advert's payment alone.
    CurrencyManager::SetCurrency(CurrencyType::Money, 0, AddingType::PrefsAndUi);
    ShowWin(2, earned, 5);
    // A skipped advert pays nothing and keeps the window open, so the same button can be tried
    // again.
    game.Run("advert skip \n tap AddMoney \n wait 6 \n expect window CardsWinWindow");
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Money), 0);

    game.Run(
        "advert complete \n tap AddMoney \n until 10 not window CardsWinWindow \n expect event win_window");
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Money), offered);
  }
}

TEST_F(LevelWindowsTest, AReviveForGoldNeedsTheWholePrice) {
  game.Run(R"(config revive_for_gold_settings {"isReviveForGold":true,"revivePrice":30})");
  game.Run("start BareShell");
  std::vector<std::string> choices;
  ReviveWindow::OnRevive.Subscribe(listener, [&] { choices.emplace_back("revive"); });
  ReviveWindow::OnReviveRejected.Subscribe(listener, [&] { choices.emplace_back("refuse"); });

  // One short of the price: the tap buys nothing and the window stays. The refusal button is still
  // hidden after a second, hence the further wait.
  CurrencyManager::SetCurrency(CurrencyType::Gold, 29, AddingType::Prefs);
  game.Run("open Revive \n wait 1 \n expect not visible ReviveAd \n tap ReviveForGold");
  game.Run("expect not visible NoThanks \n wait 2 \n tap NoThanks \n until 1 not window Revive");

  CurrencyManager::SetCurrency(CurrencyType::Gold, 30, AddingType::Prefs);
  game.Run("open Revive \n wait 1 \n tap text:revive for 30 \n until 1 not window Revive");
  EXPECT_THAT(choices, ElementsAre("refuse", "revive"));
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Gold), 0);
}

TEST_F(LevelWindowsTest, TheSettingsStopTheGameAndLeadHomeOnlyFromALaterLevel) {
  game.Run("start BareShell");
  // Home is missing in the menu whatever the progress, and in a level as long as none has been
  // completed.
  for (const auto& [isMenu, completedLevels, hasHome] :
       {std::tuple{false, 0, false}, {true, 3, false}, {false, 1, true}}) {
    ProgressManager::SetLastCompletedLevel(completedLevels);
    SettingsWindow::Open(isMenu);
    game.Run(hasHome ? "wait 1 \n expect touchable Home" : "wait 1 \n expect not visible Home");
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap Close \n until 1 not window Settings \n wait 1");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(LevelWindowsTest, TheMusicSwitchIsRememberedAndLeavesTheSoundOn) {
  game.Run("start BareShell");
  SettingsWindow::Open(true);
  // Quitting and starting again forces the switch to be read from storage instead of memory.
  game.Run("wait 1 \n tap Body/Music \n quit \n start BareShell");
  SettingsWindow::Open(true);
  game.Run("wait 1 \n expect visible Music/Disabled \n expect visible Sound/Enabled");
  EXPECT_FALSE(SoundManager::Instance().IsMusicEnabled());
  EXPECT_TRUE(SoundManager::Instance().IsSoundEnabled());
}

TEST_F(LevelWindowsTest, TheSettingsOfferHelpOnlyWhenThereIsAnAddressForIt) {
  game.Run("start BareShell");
  SettingsWindow::Open(true);
  game.Run("wait 1 \n expect not visible Support \n quit");
  // No browser is started for an address of this kind.
  std::ofstream(game.ConfigFolder() / "services.yaml") << "supportUrl: nowhere";
  game.Run("start BareShell");
  SettingsWindow::Open(true);
  game.Run("wait 1 \n tap Support \n expect event openSupportPage");
}

}  // namespace

}  // namespace game
