// The real program, played with the mouse in a real window, and killed without warning.

#include <chrono>
#include <csignal>
#include <span>

#include "battlefield/chests/ResourcesBuilding.h"
#include "engine/core/Screen.h"
#include "engine/host/Platform.h"
#include "level/data/LevelSavedInfo.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "reliability/Soak.h"
#include "services/publisher/EventLog.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/save/SaveManager.h"
#include "support/Desktop.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 216, HEIGHT = 384;
constexpr int PACKAGE_PRICE = 70, CARDS_IN_PACKAGE = 3;
/// One package, of a recruit and upgrade cards for Money, so that what was paid tells what must be owned.
constexpr std::string_view PLAIN_SHOP =
    R"(config shop_packages_infos {"Regular":{"priceValue":{"currencyType":1,"currencyValue":70},)"
    R"("packageRewardInfoByOpensCount":[{"opensCount":1,"rewardInfoList":{"rewardInfos":[)"
    R"({"chance":1,"rewardInfo":{"packageRewardType":1,"characterType":1}},)"
    R"({"chance":1,"rewardInfo":{"packageRewardType":2,"characterType":1,"minMaxCount":{"minValue":3,"maxValue":3}}}]}}]}})";
/// The daily deals give Money and Gold away, and a stray click may take one; here they give tickets.
constexpr std::string_view TICKETS_ONLY_DEALS =
    R"(config give_free_reward_ticket_info {"timeToRefresh":72000,"giveFreeRewardInfos":)"
    R"([{"dailyRewardInfos":[{"giveCurrencyType":7,"amount":2}]}]})";
/// Each purchase logs its price twice, and this call once.
constexpr std::string_view PURCHASE[] = {"softOutcome", "\"buy_package\""};
constexpr std::string_view CHUNK_STARTED[] = {"chunkStarted"};

struct Possessions {
  int money = SaveManager::GetCurrency(CurrencyType::Money);
  int gold = SaveManager::GetCurrency(CurrencyType::Gold);
  int units = static_cast<int>(UnitCardsStorage::UnitsCards().size());
  int upgradeCards = UnitCardsStorage::GetUpgradesCardByType(CharacterType::Soldier);
};

class KillTest : public ::testing::TestWithParam<int> {
 protected:
  static constexpr std::string_view SAVE =
      "load midgame \n set IsStarterPackShown int 1 \n set WasPackageBoostClaimed int 1 \n set "
      "MoneyCurrencyCount int 50000";

  KillTest() {
    rehearsal.Run(SAVE);
    auditor.Run(SAVE);
  }

  static int MomentCount() { return IsSoak() ? 5 : 1; }

  /// Learns from the rehearsal where the real player must click.
  void LearnToTap(const std::string& target) {
    rehearsal.Run(fmt::format("until 30 touchable {} \n wait 1", target));
    const Vec2 point = playtest::PointOf(rehearsal, target);
    moves.push_back(
        fmt::format("mousemove {} {} click 1", RoundToInt(point.x), HEIGHT - RoundToInt(point.y)));
    playtest::TapAt(rehearsal, point);
  }

  const std::string& AnyMove() { return moves[random.Range(0, static_cast<int>(moves.size()))]; }

  /// Of the logged calls that hold all of `words`.
  int EventCount(std::span<const std::string_view> words) const {
    const std::string log = ReadWholeFile(auditor.Options().dataFolder / services::EventLog::FILE_NAME);
    return static_cast<int>(std::ranges::count_if(Split(log, '\n'), [&](std::string_view line) {
      return std::ranges::all_of(
          words, [&](std::string_view word) { return line.find(word) != std::string_view::npos; });
    }));
  }

  /// Plays until the game logs `event` once more, and kills it within `seconds` after that.
  void PlayAndKill(std::span<const std::string_view> event, float seconds, int signal = SIGKILL) {
    const int earlier = EventCount(event);
    Process game(desktop.GameCommand(Platform::ProgramFolder() / "steelhold", "log"));
    const unsigned long window = desktop.FindWindow();
    ASSERT_NE(window, 0u) << Log();
    desktop.Xdotool(fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2}", window, WIDTH, HEIGHT));

    const auto playUntil = [&](const std::function<bool()>& isDone) {
      return Eventually([&] { return isDone() || (desktop.Xdotool(AnyMove()), false); });
    };
    // Slow machines get several times the usual patience.
    for (int tries = 0; tries < 6 && !playUntil([&] { return EventCount(event) > earlier; });) tries++;
    ASSERT_GT(EventCount(event), earlier) << Log();
    const auto end = Clock::now() + std::chrono::duration<float>(random.Range(0.0f, seconds));
    playUntil([&] { return Clock::now() > end; });

    game.Signal(signal);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer reports a fault of its own kind and exits with 1.
    if (signal == SIGSEGV) {
      ASSERT_EQ(game.ExitCode(), 1) << Log();
      return;
    }
#endif
    ASSERT_EQ(game.ExitCode(), 128 + signal) << Log();
    EXPECT_THAT(Log(), ::testing::Not(::testing::ContainsRegex("error:|damaged|ignored")));
  }

  /// Reads a copy of the folder, so that the next launch meets it just as the kill left it.
  Possessions Audit() const {
    const playtest::TemporaryFolder copy;
    std::filesystem::copy(auditor.Options().dataFolder, copy.Path());
    playtest::Driver reader({.dataFolder = copy.Path()});
    reader.Start("BareShell");
    const Possessions found;
    EXPECT_FALSE(reader.HasLogged("damaged"));
    return found;
  }

  std::string Log() const { return ReadWholeFile(home.Path() / "log"); }
  std::string GameLog() const { return ReadWholeFile(home.Path() / "data/steelhold/game.log"); }

  playtest::TemporaryFolder home;
  Desktop desktop{home.Path(), WIDTH * 2, HEIGHT};
  playtest::Driver rehearsal{{.width = WIDTH, .height = HEIGHT}};
  playtest::Driver auditor{{.dataFolder = home.Path() / "data/steelhold"}};
  RandomSource random{static_cast<std::uint64_t>(GetParam())};
  /// For xdotool.
  std::vector<std::string> moves;
};

TEST_P(KillTest, InTheShopEveryCoinThatIsGoneHasBoughtItsCards) {
  rehearsal.Run(PLAIN_SHOP);
  rehearsal.Run(TICKETS_ONLY_DEALS);
  std::filesystem::create_directories(home.Path() / "config");
  std::filesystem::copy(rehearsal.ConfigFolder(), home.Path() / "config/steelhold");
  rehearsal.Start();
  for (const char* target : {"ShopButton", "Regular/Buttons/Buy", "Backdrop", "Skip", "Claim"})
    LearnToTap(target);
  rehearsal.Kill();

  for (int moment = 1; moment <= MomentCount(); moment++) {
    const Possessions before = Audit();
    const int announcedBefore = EventCount(PURCHASE);
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(PURCHASE, moment % 2 == 1 ? 0.1f : 6));
    const Possessions after = Audit();
    const int bought = after.units - before.units;
    // The last purchase may have been announced in a frame that was never stored.
    EXPECT_THAT(EventCount(PURCHASE) - announcedBefore - bought, ::testing::AnyOf(0, 1));
    EXPECT_EQ(before.money - after.money, bought * PACKAGE_PRICE);
    EXPECT_EQ(after.upgradeCards - before.upgradeCards, bought * CARDS_IN_PACKAGE);
    EXPECT_EQ(after.gold, before.gold);
  }
}

TEST_P(KillTest, InABattleNothingIsLostAndTheRunGoesOn) {
  rehearsal.Start();
  for (const char* target : {"Play", "StartWave"}) LearnToTap(target);
  rehearsal.Run("kill \n start");
  LearnToTap("Continue");
  rehearsal.Kill();
  for (const int way : {-30, 30}) {
    moves.push_back(
        fmt::format("mousemove {} {} mousedown 1 mousemove_relative -- {} -20 sleep 0.3 mouseup 1", WIDTH / 2,
                    HEIGHT * 2 / 3, way));
  }

  for (int moment = 1; moment <= MomentCount(); moment++) {
    const Possessions before = Audit();
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(CHUNK_STARTED, IsSoak() ? 15 : 1));
    const Possessions after = Audit();
    EXPECT_GE(after.money, before.money);
    EXPECT_GE(after.gold, before.gold);
    EXPECT_EQ(after.units, before.units);
    EXPECT_EQ(after.upgradeCards, before.upgradeCards);
  }
  auditor.Run(
      "start \n until 10 scene SquadScene \n quit \n start SampleScene \n until 20 touchable StartWave");
}

/// A kill at any moment after a gold chest opens leaves it either full and in place, or gone and paid in
/// full.
TEST(GoldChestKillTest, AChestIsPaidInTheFrameThatStoresItAsEmptied) {
  constexpr int PICKUPS = 4, GOLD_IN_EACH = 4, START_GOLD = 30, WORTH = PICKUPS * GOLD_IN_EACH;
  playtest::TemporaryFolder home;
  playtest::Driver game({.dataFolder = home.Path()});
  game.Run(
      fmt::format("set IsTutorialCompleted int 1 \n set GoldCurrencyCount int {} \n"
                  "config pregenerated_levels {{\"levels\":[{{\"path\":\"levels/Treasury\"}}]}} \n"
                  "config level_gold_chests_settings {{\"freeChestResourcesToDrop\":{{\"resourceAmount\":{},"
                  "\"resourcesToDrop\":{}}}}}",
                  START_GOLD, GOLD_IN_EACH, PICKUPS));
  const auto audit = [&] {
    const playtest::TemporaryFolder copy;
    std::filesystem::copy(home.Path(), copy.Path());
    playtest::Driver reader({.dataFolder = copy.Path()});
    reader.Start("BareShell");
    const auto& emptied = SaveManager::LevelSavedInfo().collectedLevelGoldChests;
    return std::pair{SaveManager::GetCurrency(CurrencyType::Gold), std::ranges::count(emptied, 0) == 1};
  };

  // From the opening to the last pickup's arrival, and a little beyond.
  for (const float moment : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 3.0f, 4.0f}) {
    game.Run("start SampleScene \n wait 1");
    ChestLevelGold* chest = FindFirst<ChestLevelGold>();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->CanBeOpened()) << "the chest of an earlier run came back after it paid";
    chest->Drop();
    game.Wait(moment);
    game.Kill();

    const auto [gold, isEmptied] = audit();
    EXPECT_EQ(gold, isEmptied ? START_GOLD + WORTH : START_GOLD) << moment << " s after the opening";
    if (moment >= 3) {
      EXPECT_TRUE(isEmptied) << moment << " s after the opening";
    }
    // The next run begins where a player would: with the chest back, and nothing paid for it.
    if (isEmptied) {
      game.Run(fmt::format("set GoldCurrencyCount int {} \n set SavedLevelInfo string {{}}", START_GOLD));
    }
  }
}

TEST_P(KillTest, ACrashLeavesOneLineInTheLogAndNoProgressIsLost) {
  rehearsal.Start();
  for (const char* target : {"Play", "StartWave"}) LearnToTap(target);
  rehearsal.Run("kill \n start");
  LearnToTap("Continue");
  rehearsal.Kill();

  for (const auto& [signal, name] : {std::pair{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}}) {
    const Possessions before = Audit();
    const std::string logBefore = GameLog();
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(CHUNK_STARTED, 1, signal));
    const std::string logAfter = GameLog();
    std::vector<std::string> told;
    for (const std::string_view line : Split(std::string_view(logAfter).substr(logBefore.size()), '\n')) {
      if (line.find("crashed") != std::string_view::npos) told.emplace_back(line);
    }
    ASSERT_EQ(told.size(), 1u) << GameLog();
    EXPECT_THAT(told[0],
                ::testing::MatchesRegex(fmt::format(
                    R"(\[[-0-9]+ [:.0-9]+\] .* crashed on {} \(.*\) in the scene SampleScene\.)", name)));
    const Possessions after = Audit();
    EXPECT_GE(after.money, before.money);
    EXPECT_EQ(after.units, before.units);
    EXPECT_EQ(after.upgradeCards, before.upgradeCards);
  }
}

INSTANTIATE_TEST_SUITE_P(Reliability, KillTest, ::testing::Range(1, IsSoak() ? 6 : 2));

}  // namespace
}  // namespace game
