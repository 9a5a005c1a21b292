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
  if (permutation.levels.empty()) return 0;
  const int played = ProgressManager::LastCompletedLevel() - LevelsSequence::LevelsCount();
  return played % static_cast<int>(permutation.levels.size());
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
  if (permutation.levels.empty()) throw ContentError("the configuration names no random level");
  return permutation.levels[RandomIndex(permutation)].path;
}

void LevelsSequence::ShuffleRandomLevels() {
  LevelPathList permutation = QuorJson::GetFromJson(AbTestController::PregeneratedRandomLevelPaths(),
                                                    SaveManager::CurrentRandomLevelPathList());
  Extensions::Shuffle(permutation.levels);
  SaveManager::SetCurrentRandomLevelPathList(permutation);
}

void LevelsSequence::TryShuffleRandomLevels() {
  if (IsRandomChunks() && RandomIndex(SaveManager::CurrentRandomLevelPathList()) == 0) ShuffleRandomLevels();
}

void LevelsSequence::IncrementLevelIndex() {
  SaveManager::SetSavedLevelIndex(TryLimitLevelIndex(SaveManager::SavedLevelIndex() + 1));
}

int LevelsSequence::TryLimitLevelIndex(int levelIndex) {
  if (levelIndex < LevelsCount()) return levelIndex;
  const int last = std::max(LevelsCount() - 1, 0);
  SaveManager::SetLevelSavedInfo({});
  SaveManager::SetSavedLevelIndex(last);
  return last;
}

}  // namespace game
