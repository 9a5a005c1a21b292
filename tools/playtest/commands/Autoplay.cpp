// Letting the bot play the running level.

#include <fmt/format.h>

#include <cstdio>

#include "battlefield/places/UpgradedTowerController.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Shopper.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Vocabulary.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"

namespace playtest {
namespace {

bool Holds(Driver& driver, std::string_view condition) {
  Words words(condition);
  return Check(driver, words).holds;
}

/// One JSON line, from which balance tables are made, with the seconds since `start`. The level's own count
/// of wipe-outs is cleared in the frame that records a win, so the most it has shown is kept in `wipes`.
std::string Standing(float start, int& wipes) {
  const game::SaveBaseLevel* level = game::LevelManager::RunningLevel();
  if (!level) return "{}";
  const game::LevelSavedInfo& state = game::LevelManager::CurrentLevelSavedInfo();
  wipes = std::max(wipes, state.allSquadDiedCount);
  std::vector<int> stars;
  for (const auto& place : level->UpgradedDefenceUnits()) {
    stars.push_back(place->Stars());
  }
  return fmt::format(
      R"({{"level":"{}","seconds":{:.0f},"wave":{},"baseHealth":{:.2f},"stars":[{}],"steel":{},"wipes":{}}})",
      level->LevelKey(), engine::Time::RealNow() - start, level->WaveController().NextWaveIndex(),
      std::max(0.f, level->MainBase().CurrentHealthFactor()), fmt::join(stars, ","),
      game::CurrencyManager::GetCurrency(game::CurrencyType::Steel), wipes);
}

/// Lets the bot play the running level to its end, or until `goal` holds. Gives the last look at the level.
std::string PlayLevel(Driver& driver, float seconds, Bot::Style style, const std::string& goal = "") {
  // The level's state is cleared as it ends, so the last look at it is kept.
  std::string standing;
  bool wasOver = false;
  int wipes = 0;
  const float start = engine::Time::RealNow();
  const auto isDone = [&] {
    const game::SaveBaseLevel* level = game::LevelManager::RunningLevel();
    if (!wasOver) standing = Standing(start, wipes);
    wasOver = level && level->IsLevelEnded();
    if (!goal.empty()) return Holds(driver, goal);
    return wasOver && (Holds(driver, "window CardsWinWindow") || Holds(driver, "window Revive"));
  };
  if (!Bot(driver, style).Play(seconds, isDone)) throw Failure("the time ran out at {}", standing);
  return standing;
}

void Play(Driver& driver, Words& words, Bot::Style style) {
  const float seconds = words.Seconds();
  const std::string goal = words.IsAtEnd() ? "" : words.RestOfLine();
  driver.Game();
  const std::string standing = PlayLevel(driver, seconds, style, goal);
  // The standard output is kept for what `ui` and `stats` are asked for.
  if (goal.empty()) fmt::print(stderr, "{}\n", standing);
}

int Money() { return game::CurrencyManager::GetCurrency(game::CurrencyType::Money); }
int Gold() { return game::CurrencyManager::GetCurrency(game::CurrencyType::Gold); }

/// Plays level after level as a player would, with the menu in between, until that many are won. A lost level
/// is tried again, as often as `tries` allows; the idle player gives up at its first loss. Each run ends in a
/// line on the standard error, with its level's number, its try, and what it earned up to the menu.
void PlayCampaign(Driver& driver, int levels, std::string_view style, int tries) {
  constexpr float LEVEL_SECONDS = 1800;
  constexpr float MENU_SECONDS = 600;
  const bool isIdle = style == "idle";
  if (!isIdle && style != "thrifty" && style != "miser") throw Failure("there is no player \"{}\"", style);
  Shopper shopper(driver, style == "thrifty" ? Shopper::Style::Thrifty : Shopper::Style::Miser);
  driver.Game();
  int lastNumber = 0, tried = 0;
  while (game::ProgressManager::LastCompletedLevel() < levels) {
    if (!shopper.EnterNextLevel(MENU_SECONDS)) throw Failure("the menu did not lead into a level");
    const int number = game::ProgressManager::CurrentLevelNumber();
    tried = number == lastNumber ? tried + 1 : 1;
    lastNumber = number;
    const int money = Money(), gold = Gold();
    std::string standing = PlayLevel(driver, LEVEL_SECONDS, isIdle ? Bot::Style::Idle : Bot::Style::Keen);
    const bool isWon = Holds(driver, "window CardsWinWindow");
    // One who stands by is done at the first loss, and has no use for the menu.
    const bool isOver = !isWon && (isIdle || tried >= tries);
    if (!isOver && !shopper.ReachMenu(MENU_SECONDS)) {
      throw Failure("the end of level {} did not lead to the menu", number);
    }
    standing.pop_back();
    fmt::print(stderr,
               R"({},"number":{},"try":{},"won":{},"money":{},"gold":{}}})"
               "\n",
               standing, number, tried, isWon, Money() - money, Gold() - gold);
    if (isOver) return;
  }
}

// With a condition, both stop when that holds instead of at the level's end.
const Command AUTOPLAY("autoplay", "SECONDS [CONDITION]",
                       [](Driver& driver, Words& words) { Play(driver, words, Bot::Style::Keen); });
const Command IDLE("idle", "SECONDS [CONDITION]",
                   [](Driver& driver, Words& words) { Play(driver, words, Bot::Style::Idle); });

const Command CAMPAIGN("campaign", "LEVELS thrifty|miser|idle [TRIES]", [](Driver& driver, Words& words) {
  const int levels = static_cast<int>(words.Number());
  const std::string style = words.Next();
  const int tries = words.IsAtEnd() ? 3 : static_cast<int>(words.Number());
  PlayCampaign(driver, levels, style, tries);
});

/// What the thrifty player buys between levels, without going on to the next.
const Command SHOP("shop", "SECONDS", [](Driver& driver, Words& words) {
  const float seconds = words.Seconds();
  driver.Game();
  if (!Shopper(driver, Shopper::Style::Thrifty).Shop(seconds)) throw Failure("the menu was not reached");
});

}  // namespace
}  // namespace playtest
