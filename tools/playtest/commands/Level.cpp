// Looking into the running level.

#include "engine/core/Time.h"
#include "level/enemies/Enemy.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

game::SaveBaseLevel& RunningLevel(Driver& driver) {
  driver.Game();
  if (auto* level = game::LevelManager::RunningLevel()) return *level;
  throw Failure("no level is running");
}

/// Without the button.
const Command WAVE("wave", "start|skip", [](Driver& driver, Words& words) {
  game::WaveController& waves = RunningLevel(driver).WaveController();
  words.OneOf({"start", "skip"}) == "start" ? waves.ForceStartWave() : waves.ForceSkipCurrentWave();
});

/// How many of the wave's units are on the field.
const Condition ENEMIES("enemies", "COUNT", [](Driver& driver, Words& words) {
  driver.Game();
  const auto count = std::ranges::count_if(engine::FindAll<game::Enemy>(),
                                           [](const auto& enemy) { return enemy->IsAlive(); });
  return Finding{count == engine::ToInt(words.Number()), fmt::format("{} enemies are on the field", count)};
});

/// Slow motion: the game's time runs, but slower than the wall clock.
const Condition SLOWED("slowed", "", [](Driver& driver, Words&) {
  driver.Game();
  const float scale = engine::Time::Scale();
  return Finding{scale > 0 && scale < 1, fmt::format("the game's time runs at {:.2f}", scale)};
});

}  // namespace
}  // namespace playtest
