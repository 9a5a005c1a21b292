/*
 * Turns the number of completed levels into the path of the next one. Below the length of the
 * fixed list that number indexes the list itself; from there on, the excess picks a place in the
 * stored permutation and wraps at its end. A win has to be counted before TryShuffleRandomLevels
 * is called, and the next path asked for after it. The saved level index is a separate number,
 * which is raised and limited here but does not choose the path.
 */
#include "level/run/LevelsSequence.h"

#include "foundation/core/Extensions.h"
#include "foundation/storage/QuorJson.h"
#include "level/data/LevelSavedInfo.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

Global<std::optional<LevelPathList>> levelPrefabPaths;

/// Where the player stands in the permutation, once the fixed list is behind them.
int RandomIndex(const LevelPathList& permutation) {
  // Avoids a remainder by zero, and the 0 makes TryShuffleRandomLevels draw a permutation when
  // none is stored.
  if (permutation.levels.empty()) return 0;
  // With 10 fixed levels, 5 random ones and 23 completed, this gives 13, and so place 3.
  const int played = ProgressManager::LastCompletedLevel() - LevelsSequence::LevelsCount();
  return played % static_cast<int>(permutation.levels.size());
}

/// The level that the last win was counted for, when it is known.
std::string LastPlayedPath() {
  // The count is one ahead of the level just won. With 10 fixed levels, 5 random ones and 15
  // completed, that is 14, the last place of the first round.
  const int played = ProgressManager::LastCompletedLevel() - 1;
  if (played < 0) return {};
  if (played < LevelsSequence::LevelsCount()) return LevelsSequence::GetLevelPathByIndex(played);
  const LevelPathList permutation = SaveManager::CurrentRandomLevelPathList();
  if (permutation.levels.empty()) return {};
  const int round = static_cast<int>(permutation.levels.size());
  return permutation.levels[(played - LevelsSequence::LevelsCount()) % round].path;
}

}  // namespace

const LevelPathList& LevelsSequence::LevelPrefabPathList() {
  auto& paths = *levelPrefabPaths;
  if (!paths) paths = QuorJson::GetFromJson<LevelPathList>(AbTestController::PregeneratedLevelPaths());
  return *paths;
}

LevelPathList LevelsSequence::RandomLevelPrefabPathsList() {
  if (SaveManager::CurrentRandomLevelPathList().levels.empty()) ShuffleRandomLevels();
  return SaveManager::CurrentRandomLevelPathList();
}

int LevelsSequence::LevelsCount() { return static_cast<int>(LevelPrefabPathList().levels.size()); }

bool LevelsSequence::IsRandomChunks() { return ProgressManager::LastCompletedLevel() >= LevelsCount(); }

std::string LevelsSequence::GetLevelPathByIndex(int index) {
  return LevelPrefabPathList().levels.at(index).path;
}

std::string LevelsSequence::GetCurrentLevelPath() {
  if (!IsRandomChunks()) return GetLevelPathByIndex(ProgressManager::LastCompletedLevel());
  const LevelPathList permutation = RandomLevelPrefabPathsList();
  // Drawing anew cannot help when the configuration has no random levels, and RandomIndex would
  // then give 0, which is outside the empty list.
  if (permutation.levels.empty()) throw ContentError("the configuration names no random level");
  return permutation.levels[RandomIndex(permutation)].path;
}

void LevelsSequence::ShuffleRandomLevels(std::string_view lastPlayedPath) {
  LevelPathList permutation = QuorJson::GetFromJson(AbTestController::PregeneratedRandomLevelPaths(),
                                                    SaveManager::CurrentRandomLevelPathList());
  std::vector<LevelPath>& levels = permutation.levels;
  Extensions::Shuffle(levels);
  // The player would meet the same map twice in a row. Any other level may open the round instead.
  if (levels.size() > 1 && levels.front().path == lastPlayedPath) {
    // Starting from 1 keeps the front from being swapped with itself. A lone level has nothing to
    // change places with and simply repeats.
    std::swap(levels.front(), levels[Random().Range(1, static_cast<int>(levels.size()))]);
  }
  SaveManager::SetCurrentRandomLevelPathList(permutation);
}

// With 10 fixed levels and 5 random ones this draws after wins 10, 15, 20 and so on. At 10 it is
// the last fixed level that is kept from opening the round.
void LevelsSequence::TryShuffleRandomLevels() {
  // The win has been counted, so the permutation still holds the level that it was for.
  if (IsRandomChunks() && RandomIndex(SaveManager::CurrentRandomLevelPathList()) == 0)
    ShuffleRandomLevels(LastPlayedPath());
}

void LevelsSequence::IncrementLevelIndex() {
  SaveManager::SetSavedLevelIndex(TryLimitLevelIndex(SaveManager::SavedLevelIndex() + 1));
}

int LevelsSequence::TryLimitLevelIndex(int levelIndex) {
  if (levelIndex < LevelsCount()) return levelIndex;
  // With 10 fixed levels an index of 10 becomes 9. An empty list gives 0 rather than -1.
  const int last = std::max(LevelsCount() - 1, 0);
  SaveManager::SetLevelSavedInfo({});
  SaveManager::SetSavedLevelIndex(last);
  return last;
}

}  // namespace game
