/*
 * Tests the driver that plays scenarios: its commands and conditions, the failures it reports, and
 * the checks it makes by itself while the game runs. Most tests give a Driver some lines through
 * Run and expect either silence or a Failure whose message names the line and the reason. One
 * starts the playtest program as a separate process and looks at its exit code and its error
 * output. Faults are planted with a short delay, so that they strike while a later Run is playing.
 */
#include "playtest/driver/Driver.h"

#include "engine/host/Platform.h"
#include "engine/storage/Store.h"
#include "foundation/input/TouchManager.h"
#include "playtest/checks/Legibility.h"
#include "playtest/driver/TemporaryFolder.h"
#include "services/publisher/EventLog.h"
#include "services/publisher/Zorbel.h"
#include "shell/cards/UnitCardsStorage.h"
#include "support/Desktop.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace playtest {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

TEST(DriverTest, WhatDoesNotHoldNamesItsLineAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command \"dance\""},
      {"expect rain", "no condition \"rain\""},
      {"expect scene Elsewhere", "the scene is Buttons"},
      {"until 1 not visible Open", "Open is visible"},
      {"expect store coins > 5", "coins is not stored"},
      {"expect event levelCompleted", "none of the event log's"},
      {"tap Nothing", "nothing visible matches"},
      {"tap Beneath", "covered by Canvas/Lid"},
      {"tap \"Open", "quote is not closed"},
      {"camera Nowhere", "no root object \"Nowhere\" holds a virtual camera"},
      {"wait soon", "\"soon\" is not a number"},
      {"wait 1 2", "\"2\" is left over"},
      {"start", "already running"},
  };
  for (const auto& [line, reason] : cases) {
    Driver game;
    game.Run("# A comment\n\nstart Buttons  # and another");
    const auto run = [&game, line = line] { game.Run(line); };
    EXPECT_THAT(run, ThrowsMessage<Failure>(AllOf(StartsWith("line 4: "), HasSubstr(reason)))) << line;
  }
}

TEST(DriverTest, AnEventIsFoundByWholeWordsOnly) {
  Driver game;
  // Written straight into the data folder, so the condition is tested on a log with known content
  // and no game has to start.
  std::ofstream(game.Options().dataFolder / services::EventLog::FILE_NAME)
      << R"({"name":"showRewarded","place":"ad_rewarded_package_boost","values":[5,0]})"
      << "\n";
  // Quotes, colons, commas and brackets end a word, but an underscore does not: 5,0 is found while
  // package_boost is only a part of a longer word. Given several words, a single one that is
  // missing, like boost, makes the condition fail.
  const std::pair<const char*, bool> cases[] = {
      {"ad_rewarded_package_boost", true},
      {"showRewarded ad_rewarded_package_boost", true},
      {"place:ad_rewarded_package_boost", true},
      {"5,0", true},
      {"[5,0]", true},
      {"0", true},
      {"package_boost", false},
      {"ad_rewarded", false},
      {"Rewarded", false},
      {"show", false},
      {"showRewarded boost", false},
      {"5,", true},
      {",0]", true},
  };
  for (const auto& [words, holds] : cases) {
    const auto expect = [&game, words = words] { game.Run(fmt::format("expect event {}", words)); };
    if (holds) {
      EXPECT_NO_THROW(expect()) << words;
    } else {
      EXPECT_THAT(expect, ThrowsMessage<Failure>(HasSubstr("none of the event log's"))) << words;
    }
  }
}

TEST(DriverTest, TheProgramExitsWithAFailureAndItsLastLineSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"start Buttons \n dance", "line 2: dance: unknown command \"dance\""},
      {"start Buttons \n expect scene Elsewhere", "line 2: expect scene Elsewhere: the scene is Buttons"},
      {"start Buttons \n tap Beneath", "line 2: tap Beneath: Canvas/Beneath is covered by Canvas/Lid"},
  };
  const TemporaryFolder folder;
  const auto program = engine::Platform::ProgramFolder() / "steelhold-playtest";
  for (const auto& [scenario, reason] : cases) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // process reads it.
    std::ofstream(folder.Path() / "scenario") << scenario;
    // The dash makes the program read the scenario from its standard input, and it stands for the
    // name in the FAILED line. The error output goes to a file so that its last line can be
    // examined.
    engine::Process run(fmt::format("'{}' - <'{}/scenario' 2>'{}/said'", program.string(),
                                    folder.Path().string(), folder.Path().string()));
    EXPECT_EQ(run.ExitCode(), 1) << scenario;
    const std::string said = engine::ReadWholeFile(folder.Path() / "said");
    // The search starts before the final line break. In "a\nFAILED\n", of 9 characters, it starts
    // at 7, finds the break at 1 and cuts from 2. If there is only one line, npos plus 1 is 0 and
    // the whole text is kept.
    EXPECT_THAT(said.substr(said.rfind('\n', said.size() - 2) + 1),
                AllOf(StartsWith("FAILED -, "), HasSubstr(reason)))
        << scenario;
  }
  // The counterpart: a scenario that holds must exit with 0. It is passed as a path this time,
  // which covers the other way in.
  std::ofstream(folder.Path() / "scenario") << "start Buttons \n tap Open \n expect visible Secret/Word";
  EXPECT_EQ(
      engine::Process(fmt::format("'{}' '{}/scenario'", program.string(), folder.Path().string())).ExitCode(),
      0);
}

TEST(DriverTest, ALoggedErrorFailsTheScenarioUnlessItIsTolerated) {
  Driver game;
  game.Run("start Buttons \n tolerate a known fault");
  // Delayed, so that the error is logged while the next Run is waiting for it.
  engine::After(0.1f, engine::Owner::Application(), [] { engine::LogError("This is a known fault."); });
  game.Run("until 1 logged known fault");

  // An exception thrown in a callback counts like a logged error. The tolerance covers only the
  // known fault, so this one ends the wait with a Failure.
  engine::After(0.1f, engine::Owner::Application(), [] { throw std::runtime_error("a new fault"); });
  EXPECT_THAT([&] { game.Run("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("a new fault")));
}

TEST(DriverTest, FindsEachKindOfIllegibleTextAndNoOther) {
  Driver game;
  // The notch must be set before the scene starts. It is what puts Notched and Pointer outside the
  // safe area.
  game.Run("notch 100 0 \n start Misprints");
  // ElementsAre asks for exactly these flaws in this order, so a false alarm on a sound text fails
  // the test as much as a missed flaw.
  EXPECT_THAT(
      FlawsOnScreen(),
      ::testing::ElementsAre(HasSubstr("Notched) is outside the safe area"), HasSubstr("Wide) does not fit"),
                             HasSubstr("Small) is too small"), HasSubstr("Masked) is cut"),
                             AllOf(HasSubstr("Over) overlaps"), HasSubstr("Under)")),
                             HasSubstr("Patched) is covered by Canvas/Patch"),
                             HasSubstr("Ribbon/Text) is on Canvas/Ribbon, which is covered by Canvas/Bar"),
                             HasSubstr("Canvas/Pointer is outside the safe area")));
  // After proofread the check runs along with the lines that follow, so a mere wait fails, and on
  // the first flaw of the list.
  EXPECT_THAT([&] { game.Run("proofread \n wait 2"); }, ThrowsMessage<Failure>(HasSubstr("Notched")));
}

TEST(DriverTest, TheMonkeyFindsWhatMustNeverHappen) {
  // Each fault breaks one invariant behind the game's back: a negative amount, Gold gone without a
  // save, a card changed in memory only, and input that nobody unlocks. The 30 Gold depend on what
  // the midgame save holds.
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { engine::Store::SetInt("SteelCurrencyCount", -1); }, "has -1 of Steel"},
      {[] { engine::Store::SetInt("GoldCurrencyCount", 100); },
       "30 Gold were spent in a frame that stored nothing"},
      {[] { game::UnitCardsStorage::UnitsCards().front()->cardLevel++; }, "but the store has"},
      {[] { game::TouchManager::DisableInput(engine::Owner::Application()); }, "input has been locked"},
  };
  for (const auto& [fault, reason] : cases) {
    Driver game;
    game.Run("load midgame \n start BareShell");
    // The delay lets the monkey begin with a sound state, so it is the change that it has to
    // notice.
    engine::After(0.05f, engine::Owner::Application(), [fault = fault] { fault(); });
    EXPECT_THAT([&] { game.Run("monkey 20"); }, ThrowsMessage<Failure>(HasSubstr(reason)));
  }
}

TEST(DriverTest, ConfigOverridesReachTheNextLaunch) {
  Driver game;
  game.Run("config respawn_delay 2 \n config ads_rank_points_by_level {\"1\": 5} \n start Buttons");
  services::Zorbel::Init({});
  EXPECT_EQ(services::Zorbel::Overrides().ValueOr("respawn_delay"), "2");
  // The rest of the line is the value, taken as it stands with its quotes and the space after the
  // colon.
  EXPECT_EQ(services::Zorbel::Overrides().ValueOr("ads_rank_points_by_level"), R"({"1": 5})");
}

TEST(DriverTest, TheWallClockRunsOnThroughPausesAndRestarts) {
  Driver game;
  game.Run("start Buttons");
  const engine::DateTime start = engine::WallClock::UtcNow();
  game.Run(
      "wait 1 \n pause \n wait 2 \n resume \n clock 100 \n kill \n clock -50 \n wait 4 \n start Buttons");
  // 1 and 2 seconds of waiting, the second during the pause, then 100 forward, 50 back and 4 while
  // the game is not running: 57.
  EXPECT_NEAR((engine::WallClock::UtcNow() - start).TotalSeconds(), 57, 0.1);
}

}  // namespace
}  // namespace playtest
