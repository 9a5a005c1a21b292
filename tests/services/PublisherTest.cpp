/*
 * Checks the services around the game: remote configuration, settings, the support link, the
 * analytics log and translated texts. Most tests write a settings file, relaunch the engine with
 * it, and then look at the resulting state and at the log messages gathered since that launch.
 * Configuration comes from a file or from a one-shot local server, which can be dead, slow or
 * wrong. Options must be changed before the launch that is to use them.
 */
#include <sys/resource.h>

#include <chrono>

#include "engine/core/Text.h"
#include "services/LoopbackServer.h"
#include "services/ServiceSettings.h"
#include "services/publisher/ConfigSource.h"
#include "services/publisher/EventLog.h"
#include "services/publisher/Localisation.h"
#include "services/publisher/Zorbel.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace services {
namespace {

using engine::ReadWholeFile;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using Clock = std::chrono::steady_clock;

class PublisherTest : public engine::EngineTest {
 protected:
  PublisherTest() { options.configFolder = folder; }

  void LaunchWith(const std::string& settings) {
    // The settings must be in place before the restart, and the log is emptied so that it holds
    // this launch alone.
    std::ofstream(folder / ServiceSettings::FILE_NAME) << settings;
    log.clear();
    Restart();
    Zorbel::Init({.disableAutoBanner = true});
  }
  std::vector<ConfigOverrides::Entry> OverridesFrom(const std::string& source) {
    LaunchWith("configSource: " + source);
    RunFrames();
    EXPECT_TRUE(Zorbel::IsInitialized());
    return Zorbel::Overrides().Entries();
  }

  /// On the real clock, for as long as the answer may take on a busy machine.
  void RunUntilInitialized() {
    // Gives up without a failure after twice the timeout, so the caller must check the outcome
    // itself.
    for (const auto limit = Clock::now() + ConfigSource::TIMEOUT * 2;
         !Zorbel::IsInitialized() && Clock::now() < limit; RunFrames()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  /// That the last launch told of the server's failure in one line, and said why.
  void ExpectOneLineWithTheReason() const {
    const std::string_view told = "The server gave no usable configuration: ";
    EXPECT_EQ(std::ranges::count_if(engine::Split(log, '\n'),
                                    [&](std::string_view line) { return line.starts_with(told); }),
              1)
        << log;
    const std::size_t at = log.find(told);
    // Each message ends in a newline, so this asks for a reason of at least four characters after
    // the prefix.
    EXPECT_GT(log.find('\n', at), at + told.size() + 3) << "no reason: " << log;
  }

  // Must stay ahead of logReader, which appends to it until it is destroyed.
  std::string log;
  engine::LogListener logReader{[this](engine::LogLevel, std::string_view message) {
    log += message;
    log += '\n';
  }};
};

TEST_F(PublisherTest, OverridesOfEveryKindComeAsText) {
  std::ofstream(folder / "mine.json")
      << R"({"a": 1.5, "b": true, "c": "[1]", "d": {"z": [1, 2], "y": 0}, "e": null, "segment": 7})";

  // True becomes 1, a string loses its quotes and an object stays compact JSON with its keys in
  // order. The null is left out, and so is the segment, which is read on its own below.
  EXPECT_THAT(OverridesFrom("mine.json"), ElementsAre(Pair("a", "1.5"), Pair("b", "1"), Pair("c", "[1]"),
                                                      Pair("d", R"({"z":[1,2],"y":0})")));
  EXPECT_EQ(Zorbel::ConfigSegment(), 7);
  // The values of the earlier file do not stand in for a missing one.
  EXPECT_THAT(OverridesFrom("missing.json"), IsEmpty());
}

TEST_F(PublisherTest, TheLastGoodCopyStandsInForAServerThatIsDeadOrWrong) {
  // The server is gone once this statement ends, so the copied address leads nowhere.
  const std::string deadUrl = LoopbackServer().Url();
  EXPECT_THAT(OverridesFrom(deadUrl), IsEmpty());
  ExpectOneLineWithTheReason();
  const auto isGood = ElementsAre(Pair("respawn_delay", "4"));
  // The temporary server lives until the whole check is done, long enough to answer the launch
  // inside it.
  EXPECT_THAT(OverridesFrom(LoopbackServer(LoopbackServer::Reply(R"({"respawn_delay": 4})")).Url()), isGood);

  // The stored copy serves another address than the one it came from. The query may hold a secret,
  // so it must stay out of the log.
  EXPECT_THAT(OverridesFrom(deadUrl + "?token=hush"), isGood);
  EXPECT_THAT(log, AllOf(HasSubstr("no usable configuration"), Not(HasSubstr("hush"))));
  // None of these may replace the stored copy. The 500 reply carries a valid value of 9, which
  // would show if it were used, and the oversized one is valid JSON, two bytes over the limit.
  const std::pair<const char*, std::string> wrongReplies[] = {
      {"an error", LoopbackServer::Reply(R"({"respawn_delay": 9})", "500 Oops")},
      {"not JSON", LoopbackServer::Reply("<html>")},
      {"not an object", LoopbackServer::Reply("[1]")},
      {"not HTTP", "hello"},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}"},
      {"too large", LoopbackServer::Reply("{}" + std::string(ConfigSource::MAX_BYTES, ' '))},
      {"too deep",
       LoopbackServer::Reply("{\"a\":" + std::string(500'000, '[') + std::string(500'000, ']') + "}")},
  };
  for (const auto& [name, reply] : wrongReplies) {
    EXPECT_THAT(OverridesFrom(LoopbackServer(reply).Url()), isGood) << name;
    ExpectOneLineWithTheReason();
  }
}

TEST_F(PublisherTest, ASlowServerHoldsUpNoFrameAndIsGivenUpOn) {
  const LoopbackServer server;
  // The timeout has to pass on the real clock.
  options.virtualClock.reset();
  LaunchWith("configSource: " + server.Url());
  const auto begin = Clock::now();
  int calls = 0;
  Zorbel::WhenInitialized({engine::Owner::Application(), [&] { calls++; }});
  // These frames must return while the server is still silent.
  RunFrames();
  EXPECT_EQ(calls, 0);

  RunUntilInitialized();
  RunFrames();
  EXPECT_EQ(calls, 1);
  // The splash may wait 2 s for the configuration; the rest is for a busy machine.
  EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(2400));
}

TEST_F(PublisherTest, AServerThatAnswersWithinTheWaitIsHeard) {
  // Half the timeout is late enough to need waiting for, yet in time to be used.
  const LoopbackServer server(LoopbackServer::Reply(R"({"respawn_delay": 4})"), ConfigSource::TIMEOUT / 2);
  options.virtualClock.reset();
  LaunchWith("configSource: " + server.Url());
  RunUntilInitialized();
  EXPECT_THAT(Zorbel::Overrides().Entries(), ElementsAre(Pair("respawn_delay", "4")));
}

TEST_F(PublisherTest, WrongSettingsAreIgnoredWithoutQuotingThem) {
  // A list where text belongs, an unclosed quote, a bare word and an unknown key: the log must
  // name the file but repeat none of them.
  for (const char* settings : {"applicationSecret: [hush]", "applicationSecret: \"hush", "hush", "hush: 1"}) {
    LaunchWith(settings);
    EXPECT_EQ(ServiceSettings::Current().applicationSecret, "");
    EXPECT_THAT(log, AllOf(HasSubstr("services.yaml"), Not(HasSubstr("hush")))) << settings;
  }
}

TEST_F(PublisherTest, SettingsWhoseAliasesMultiplyAreRefusedByFileAndLineInLittleMemory) {
  // Written out, this would be nine to the tenth power texts.
  std::string settings = "a: &a [x, x, x, x, x, x, x, x, x]\n";
  // Each line holds nine aliases of the one before, so b stands for 81 texts, c for 729, and j for
  // about 3.5 billion.
  for (char name = 'b'; name <= 'j'; name++) {
    const char earlier = static_cast<char>(name - 1);
    settings +=
        fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", name, earlier);
  }
  settings += "applicationSecret: hush\n";
  rusage before{}, after{};
  // The peak never falls during the process, so the difference is how far this launch raised it.
  getrusage(RUSAGE_SELF, &before);
  LaunchWith(settings);
  getrusage(RUSAGE_SELF, &after);

  EXPECT_THAT(log, ::testing::ContainsRegex("services.yaml:[0-9]+: ignored"));
  EXPECT_EQ(ServiceSettings::Current().applicationSecret, "");
  constexpr long MEGABYTE = 1024;  // in the kilobytes that the peak is counted in
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * MEGABYTE);
}

TEST_F(PublisherTest, SupportOpensOnlyAWebOrMailAddress) {
  for (const auto& [url, opens] :
       {std::pair{"https://example.org/help", true}, {"", false}, {"/bin/sh", false}}) {
    LaunchWith(fmt::format("supportUrl: {}", url));
    EXPECT_EQ(Zorbel::OpenSupportPage(), opens) << url;
  }
}

TEST_F(PublisherTest, EachAnalyticsCallIsOneLineUntilConsentIsRevoked) {
  const auto file = options.dataFolder / EventLog::FILE_NAME;
  Analytics::TutorialStep("first_level", "open_chest_state");
  // The newline must be escaped to keep the call on one line, and the stray byte, which is not
  // valid UTF-8, becomes U+FFFD.
  Analytics::Item("two\nlines \xff", 3, 1, CustomData({{"type", "a"}, {"source", "b"}}));
  Analytics::ChunkFailed({});

  EXPECT_EQ(ReadWholeFile(file), R"({"call":"tutorialStep","args":["first_level","open_chest_state"]}
{"call":"item","args":["two\nlines )"
                                 "\uFFFD"
                                 R"(",3,1,{"type":"a","source":"b"}]}
{"call":"chunkFailed","args":[null]}
)");
  // Revoking consent also deletes what was already recorded.
  Zorbel::RevokeGdprConsent();
  EXPECT_FALSE(exists(file));
}

TEST_F(PublisherTest, TheEventLogStaysUnderItsCapAndKeepsTheLatest) {
  EventLog events(folder, 500);
  // A line such as the last takes 29 bytes, so a hundred of them come to nearly 2,900 and must
  // overflow both files of 500.
  for (int i = 0; i < 100; i++) events.Record("event", {i});

  EXPECT_LE(file_size(folder / EventLog::FILE_NAME), 500u);
  EXPECT_LE(file_size(folder / EventLog::PREVIOUS_FILE_NAME), 500u);
  EXPECT_THAT(ReadWholeFile(folder / EventLog::FILE_NAME), ::testing::EndsWith("[99]}\n"));
}

TEST_F(PublisherTest, TextsFallBackOnEnglishAndAMissingKeyIsAnError) {
  WriteContent("texts/en/one.yaml", "test_wave: Wave {0} of {1}");
  WriteContent("texts/en/two.yaml", "test_go: Go");
  WriteContent("texts/de/one.yaml", "test_go: Los");
  constexpr int GERMAN = 15;
  Localisation::ChangeLanguage(GERMAN);

  EXPECT_EQ(Localisation::Text("test_go"), "Los");
  // German lacks this key, so the English text is used, and a placeholder without an argument
  // stays as written.
  EXPECT_EQ(Localisation::Text("test_wave", {2}), "Wave 2 of {1}");
  EXPECT_EQ(Localisation::Text("test_absent"), "test_absent");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test_absent")));

  // A number that stands for no language gives English.
  Localisation::ChangeLanguage(-5);
  EXPECT_EQ(Localisation::Text("test_go"), "Go");
}

}  // namespace
}  // namespace services
