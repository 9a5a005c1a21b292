// Letting the bot play the running level.

#include <fmt/format.h>

#include <cstdio>

#include "battlefield/places/UpgradedTowerController.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Vocabulary.h"
#include "shell/currency/CurrencyManager.h"

namespace playtest {
namespace {

bool Holds(Driver& driver, std::string_view condition) {
  Words words(condition);
  return Check(driver, words).holds;
}

/// One JSON line, from which balance tables are made.
std::string Standing() {
  const game::SaveBaseLevel* level = game::LevelManager::RunningLevel();
  if (!level) return "{}";
  const game::LevelSavedInfo& state = game::LevelManager::CurrentLevelSavedInfo();
  std::vector<int> stars;
  for (const auto& place : level->UpgradedDefenceUnits()) {
    stars.push_back(place->Stars());
  }
  return fmt::format(
      R"({{"level":"{}","seconds":{:.0f},"wave":{},"baseHealth":{:.2f},"stars":[{}],"steel":{},"wipes":{}}})",
      level->LevelKey(), engine::Time::RealNow(), level->WaveController().NextWaveIndex(),
      std::max(0.f, level->MainBase().CurrentHealthFactor()), fmt::join(stars, ","),
      game::CurrencyManager::GetCurrency(game::CurrencyType::Steel), state.allSquadDiedCount);
}

void Play(Driver& driver, Words& words, Bot::Style style) {
  const float seconds = words.Seconds();
  const std::string goal = words.IsAtEnd() ? "" : words.RestOfLine();
  driver.Game();
  // The level's state is cleared as it ends, so the last look at it is kept.
  std::string standing;
  bool wasOver = false;
  const auto isDone = [&] {
    const game::SaveBaseLevel* level = game::LevelManager::RunningLevel();
    if (!wasOver) standing = Standing();
    wasOver = level && level->IsLevelEnded();
    if (!goal.empty()) return Holds(driver, goal);
    return wasOver && (Holds(driver, "window CardsWinWindow") || Holds(driver, "window Revive"));
  };
  if (!Bot(driver, style).Play(seconds, isDone)) throw Failure("the time ran out at {}", standing);
  // The standard output is kept for what `ui` and `stats` are asked for.
  if (goal.empty()) fmt::print(stderr, "{}\n", standing);
}

// With a condition, both stop when that holds instead of at the level's end.
const Command AUTOPLAY("autoplay", "SECONDS [CONDITION]",
                       [](Driver& driver, Words& words) { Play(driver, words, Bot::Style::Keen); });
const Command IDLE("idle", "SECONDS [CONDITION]",
                   [](Driver& driver, Words& words) { Play(driver, words, Bot::Style::Idle); });

}  // namespace
}  // namespace playtest
