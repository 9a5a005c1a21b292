// Launching and ending the game, letting time pass, and checking conditions.

#include "engine/scene/Scenes.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

// Without a word the driver gets nullopt instead of a scene's name.
const Command START("start", "[SCENE]", [](Driver& driver, Words& words) {
  driver.Start(words.IsAtEnd() ? std::nullopt : std::optional(words.Next()));
});
const Command QUIT("quit", "", [](Driver& driver, Words&) { driver.Quit(); });
const Command KILL("kill", "", [](Driver& driver, Words&) { driver.Kill(); });
const Command PAUSE("pause", "", [](Driver& driver, Words&) { driver.Game().SetPaused(true); });
const Command RESUME("resume", "", [](Driver& driver, Words&) { driver.Game().SetPaused(false); });

const Command WAIT("wait", "SECONDS", [](Driver& driver, Words& words) { driver.Wait(words.Seconds()); });
const Command CLOCK("clock", "SECONDS", [](Driver& driver, Words& words) {
  driver.MoveClock(engine::TimeSpan::FromSeconds(words.Number()));
});

// `Check` reads the condition from the remaining words, and what it found becomes the failure's
// text.
const Command EXPECT("expect", "CONDITION", [](Driver& driver, Words& words) {
  if (const Finding finding = Check(driver, words); !finding.holds) throw Failure("{}", finding.found);
});

const Command UNTIL("until", "SECONDS CONDITION", [](Driver& driver, Words& words) {
  const float seconds = words.Seconds();
  // `Check` uses up the words it reads, so each look has to start from a copy. For "until 5 scene
  // Menu" the 5 is already taken, and the copy holds "scene Menu".
  const Words condition = words;
  // Declared outside the lambda so that the failure can tell what the last look found.
  Finding finding;
  const auto holds = [&] {
    words = condition;
    finding = Check(driver, words);
    return finding.holds;
  };
  if (!driver.WaitUntil(seconds, holds)) throw Failure("after {} s {}", seconds, finding.found);
});

const Command TOLERATE("tolerate", "WORDS",
                       [](Driver& driver, Words& words) { driver.Tolerate(words.Phrase()); });

// Holds one text for each outcome, as `expect` and `until` print it when the condition fails.
const Condition LOGGED("logged", "WORDS", [](Driver& driver, Words& words) {
  const bool holds = driver.HasLogged(words.Phrase());
  return Finding{holds, holds ? "that has been logged" : "no warning or error says that"};
});

// The text names the active scene whether or not it matches, so a failure tells where the game is.
const Condition SCENE("scene", "NAME", [](Driver& driver, Words& words) {
  driver.Game();
  const std::string& active = engine::Scenes::Active();
  return Finding{active == words.Next(), "the scene is " + active};
});

}  // namespace
}  // namespace playtest
