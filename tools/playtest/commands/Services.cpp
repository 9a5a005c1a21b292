// The outside services: configuration overrides, how the player answers their dialogs, and the event log.

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"
#include "services/ServiceSettings.h"
#include "services/dialog/AdvertCard.h"
#include "services/dialog/PurchaseSheet.h"
#include "services/publisher/Adverts.h"
#include "services/publisher/EventLog.h"

namespace playtest {
namespace {

using services::EventLog;
using services::ServiceDialog;

constexpr std::string_view OVERRIDES_FILE = "overrides.json";
constexpr float ANSWER_SECONDS = 10;

class NoAdverts final : public services::AdvertProvider {
 public:
  bool IsRewardedAvailable(std::string_view) const override { return false; }
  void ShowRewarded(std::string_view, std::function<void(bool)> answer) override { answer(false); }
};

/// Taps that button of the dialog as soon as it can be reached, or with none sits the dialog out.
template <class Dialog>
Driver::Habit Answering(std::string button) {
  return [button](Driver& driver) {
    const auto isGone = [] { return !dynamic_cast<Dialog*>(ServiceDialog::Showing()); };
    if (isGone()) return;
    if (!button.empty()) {
      const std::string target = ServiceDialog::Showing()->Object().Name() + "/Panel/" + button;
      driver.WaitUntil(ANSWER_SECONDS, [&] { return CanTouch(target) || isGone(); });
      Tap(driver, target);
    }
    if (!driver.WaitUntil(ANSWER_SECONDS, isGone)) throw Failure("a dialog of the services does not close");
    // The game hears of it on the next frame.
    driver.Step();
  };
}

/// Quotes group a scenario's words, so those of the log cannot be told from them.
std::string WithoutQuotes(std::string text) {
  std::erase_if(text, [](char letter) { return letter == '"' || letter == '\\'; });
  return text;
}

const Command CONFIG("config", "KEY VALUE", [](Driver& driver, Words& words) {
  const std::filesystem::path file = driver.ConfigFolder() / OVERRIDES_FILE;
  nlohmann::json overrides = nlohmann::json::object();
  if (std::ifstream earlier(file); earlier) earlier >> overrides;
  const std::string key = words.Next();
  overrides[key] = words.RestOfLine();
  std::ofstream(file) << overrides;
  std::ofstream(driver.ConfigFolder() / services::ServiceSettings::FILE_NAME)
      << "configSource: " << OVERRIDES_FILE;
});

const Command ADVERT("advert", "complete|skip|unavailable", [](Driver& driver, Words& words) {
  const std::string answer = words.OneOf({"complete", "skip", "unavailable"});
  driver.SetReflex("advert", Answering<services::AdvertCard>(answer == "skip" ? "Skip" : ""));
  driver.SetPreparation("advert", [answer](Driver&) {
    services::Adverts::SetProvider(answer == "unavailable" ? std::make_unique<NoAdverts>() : nullptr);
  });
});

const Command PURCHASE("purchase", "succeed|fail", [](Driver& driver, Words& words) {
  const bool succeeds = words.OneOf({"succeed", "fail"}) == "succeed";
  driver.SetReflex("purchase", Answering<services::PurchaseSheet>(succeeds ? "Confirm" : "Cancel"));
});

bool IsWordLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

/// `word` stands in `line` as a whole: `package_boost` is not part of `ad_rewarded_package_boost`. Where the
/// word begins or ends with a mark, such as `5,`, that end may touch anything.
bool HoldsWord(std::string_view line, std::string_view word) {
  if (word.empty()) return true;
  for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool startsClean = !IsWordLetter(word.front()) || at == 0 || !IsWordLetter(line[at - 1]);
    const bool endsClean = !IsWordLetter(word.back()) || end == line.size() || !IsWordLetter(line[end]);
    if (startsClean && endsClean) return true;
  }
  return false;
}

const Condition EVENT("event", "WORDS", [](Driver& driver, Words& words) {
  std::vector<std::string> wanted = words.Remaining();
  for (std::string& word : wanted) word = WithoutQuotes(word);

  int lines = 0;
  for (const std::string_view name : {EventLog::FILE_NAME, EventLog::PREVIOUS_FILE_NAME}) {
    std::ifstream log(driver.Options().dataFolder / name);
    for (std::string line; std::getline(log, line); lines++) {
      const std::string bare = WithoutQuotes(line);
      const auto isInLine = [&](const std::string& word) { return HoldsWord(bare, word); };
      if (std::ranges::all_of(wanted, isInLine)) return Finding{true, "the event log has " + line};
    }
  }
  return Finding{false, fmt::format("none of the event log's {} lines holds that", lines)};
});

}  // namespace
}  // namespace playtest
