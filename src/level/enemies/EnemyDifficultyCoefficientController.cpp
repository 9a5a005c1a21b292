/*
 * Keeps the stat coefficients of the running level's enemies, one set for ordinary enemies and one
 * for bosses. SetupCoefficients builds the starting values from progress and the level's own data,
 * then RecalculateCoefficients multiplies the chest and streak coefficients in. A shown chest
 * triggers a recalculation at once, while a level's end only chooses the streak coefficient, which
 * takes effect at the next recalculation.
 */
#include "level/enemies/EnemyDifficultyCoefficientController.h"

#include "battlefield/chests/LevelChestController.h"
#include "level/run/LevelManager.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

/// The same kind of coefficient, for ordinary enemies and for bosses.
struct Coefficients {
  void Multiply(const EnemyStatsCoefficient& forRegular, const EnemyStatsCoefficient& forBoss) {
    regular *= forRegular;
    boss *= forBoss;
  }

  EnemyStatsCoefficient regular, boss;
};

/// That of the highest level number that the player has reached.
EnemyStatsCoefficient ProgressCoefficient() {
  int reached = 0;
  EnemyStatsCoefficient coefficient;
  for (const auto& [level, listed] : AbTestController::LevelAdditionalEnemyStatsCoefficients()) {
    // Keeps the greatest listed level that isn't above the current one, whatever the order of the
    // list. With 5, 10 and 20 listed and the player at 12, the entry for 10 is used; at 3 the
    // default stays.
    if (level <= reached || level > ProgressManager::CurrentLevelNumber()) continue;
    reached = level;
    coefficient = listed;
  }
  return coefficient;
}

/// After a loss, wins count again only once the player is past the level that was lost.
int StreakAfter(bool isVictory) {
  const int streak = SaveManager::SavedLevelFinishRange();
  if (isVictory) {
    return SaveManager::LevelToIncreaseDifficulty() < ProgressManager::LastCompletedLevel() ? streak + 1
                                                                                            : streak;
  }
  // A loss moves the streak down by one and doesn't reset it, so 3 becomes 2. After a loss at
  // level 7, a win leaves the streak as it is until the last completed level is 8 or more.
  SaveManager::SetLevelToIncreaseDifficulty(ProgressManager::CurrentLevelNumber());
  return streak - 1;
}

struct Difficulty : Tracked {
  Difficulty() {
    LevelChestController::OnSteelRewardedChestShown.Subscribe(
        this, [] { EnemyDifficultyCoefficientController::RecalculateCoefficients(false); });
    LevelManager::OnLevelPrepareEnd.Subscribe(this, &Difficulty::FollowStreak);
  }

  EnemyStatsCoefficient ChestCoefficient() const {
    // Capped at the length of the list, so with 3 entries a fifth chest still uses the third. With
    // no chest opened, or an empty list, the default coefficient applies.
    const int opened = std::min(LevelManager::CurrentLevelSavedInfo().rewardedSteelChestsWatchedCount,
                                static_cast<int>(byWatchedChests.size()));
    return opened > 0 ? byWatchedChests[opened - 1] : EnemyStatsCoefficient{};
  }

  void FollowStreak(bool isVictory) {
    const auto [byFail, byVictory] = AbTestController::DynamicCoefficientsByLevelEnd();
    // Both lists are needed before the stored streak is touched, and the index below relies on a
    // list that isn't empty.
    if (byFail.empty() || byVictory.empty()) return;
    const int streak = StreakAfter(isVictory);
    const std::vector<DynamicCoefficient>& steps = streak < 1 ? byFail : byVictory;
    // A streak of 0 reads the first entry of byFail. One of -4 with 3 entries is held to index 2
    // and saved as -2, so that two counted wins bring it back to 0, however long the run of losses
    // was.
    const int index = std::min(std::abs(streak), static_cast<int>(steps.size()) - 1);
    byStreak = steps[index];
    SaveManager::SetSavedLevelFinishRange(streak < 1 ? -index : index);
  }

  /// The level's own, with the player's progress.
  Coefficients atStart;
  std::vector<EnemyStatsCoefficient> byWatchedChests;
  /// Chosen at the last level's end, and not stored.
  DynamicCoefficient byStreak;
  Coefficients inForce;
};

Global<Difficulty> difficulty;

}  // namespace

EnemyStatsCoefficient EnemyDifficultyCoefficientController::GetEnemyStatsCoefficient(bool isBoss) {
  return isBoss ? difficulty->inForce.boss : difficulty->inForce.regular;
}

void EnemyDifficultyCoefficientController::SetupCoefficients(
    const std::optional<LevelRemoteInfo>& levelRemoteInfo) {
  const EnemyStatsCoefficient progress = ProgressCoefficient();
  difficulty->atStart = {progress, progress};
  if (levelRemoteInfo) {
    difficulty->atStart.Multiply(levelRemoteInfo->regularEnemyStatsCoefficient,
                                 levelRemoteInfo->bossEnemyStatsCoefficient);
    // A level with its own data replaces the general chest list, even when its own list is empty.
    difficulty->byWatchedChests = levelRemoteInfo->enemyStatsCoefficientsByWatchedChests;
  } else {
    difficulty->byWatchedChests = AbTestController::EnemyStatsCoefficientsByWatchedChests();
  }
  RecalculateCoefficients(true);
}

void EnemyDifficultyCoefficientController::RecalculateCoefficients(bool isWithStartValues) {
  Coefficients& inForce = difficulty->inForce;
  // Has to come before the multiplications, which work on whatever is in force.
  if (isWithStartValues) inForce = difficulty->atStart;
  const EnemyStatsCoefficient chests = difficulty->ChestCoefficient();
  inForce.Multiply(chests, chests);
  inForce.Multiply(difficulty->byStreak.enemyStatsCoefficient, difficulty->byStreak.bossStatsCoefficient);
}

}  // namespace game
