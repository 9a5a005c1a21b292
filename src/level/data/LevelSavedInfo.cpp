/*
 * Checks the saved progress of a level and takes snapshots of the player's balances.
 * WaveSavedInfo::Now reads Money and Gold from the SaveManager, and IsCanBeUsed compares a kept
 * snapshot with a fresh one.
 */
#include "level/data/LevelSavedInfo.h"

#include "shell/data/Checks.h"
#include "shell/save/SaveManager.h"

namespace game {

// Checks values but not the lengths of the lists, so code that indexes them by tower place has to
// check the size itself.
void LevelSavedInfo::Validate(Validator& validator) const {
  for (const int count :
       {spawnedUpgradedUnitsCount, waveIndex, rewardedSteelChestsWatchedCount, reviveCount,
        reviveAfterBaseDestroyCount, startedWavesCount, endedWavesCount, squadPersonDiedCount,
        allSquadDiedCount, towerUpgradesCount, baseRestoreHeathCount, rescueBombUsageCount,
        defenceObstacleBuildCount, vehicleUsageCount, fullUpgradeTowersCount, outOfBaseOpenedChestsCount}) {
    RequireAtLeast(validator, 0, count, "a count");
  }
  for (const int level : spawnedUpgradedUnitsLevels) RequireAtLeast(validator, 0, level, "a tower's level");
  for (const auto& [place, level] : spawnedFreeUpgradedUnitsLevels)
    RequireAtLeast(validator, 0, level, "a tower's level");
  for (const int paid : currentSpawnedUnitsResourceAmount)
    RequireAtLeast(validator, 0, paid, "the Steel paid");
}

WaveSavedInfo WaveSavedInfo::Now(int wave) {
  return {wave, SaveManager::GetCurrency(CurrencyType::Money), SaveManager::GetCurrency(CurrencyType::Gold)};
}

// The wave plays no part, and a gain counts as much as a loss: 100 Money kept against 140 or 60
// stored gives true, and equal balances give false.
bool WaveSavedInfo::IsCanBeUsed() const {
  const WaveSavedInfo now = Now();
  return now.lastWaveStartMoney != lastWaveStartMoney || now.lastWaveStartGold != lastWaveStartGold;
}

void WaveSavedInfo::Validate(Validator& validator) const {
  // It lags behind the waves beaten, and starts at -1.
  RequireAtLeast(validator, -1, wave, "the wave");
  validator.Require(lastWaveStartMoney >= 0 && lastWaveStartGold >= 0,
                    "a balance cannot be rolled back below 0");
}

// A damage of 0 passes, so a tower that has not hit anything yet can be saved.
void DefendUnitDamageInfo::Validate(Validator& validator) const {
  validator.Require(IsRealKind(type) && damage >= 0, "it needs a tower and a damage that is not negative");
}

}  // namespace game
