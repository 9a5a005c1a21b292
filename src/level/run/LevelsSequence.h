#pragma once

#include "foundation/Prelude.h"
#include "shell/config/ConfigRecords.h"

namespace game {

/// Which level comes next: the configuration's fixed list in order, and then its random levels for ever, in
/// a stored permutation that is drawn anew each time it has been played through. It throws when the list that
/// it needs is empty.
class LevelsSequence {
 public:
  /// The fixed list, read once for each run of the game.
  static const LevelPathList& LevelPrefabPathList();
  /// The stored permutation. One that is missing, or names a level that is gone, is drawn anew first.
  static LevelPathList RandomLevelPrefabPathsList();
  static int LevelsCount();
  /// Whether the fixed list is behind the player.
  static bool IsRandomChunks();

  static std::string GetCurrentLevelPath();
  static std::string GetLevelPathByIndex(int index);

  /// Draws a new permutation, which does not begin with the level just played while it has another.
  static void ShuffleRandomLevels(std::string_view lastPlayedPath = {});
  /// After a win has been counted: shuffles if the next level is the first of a permutation.
  static void TryShuffleRandomLevels();

  static void IncrementLevelIndex();
  /// An index past the fixed list becomes its last, which is stored, and the run in progress is dropped.
  static int TryLimitLevelIndex(int levelIndex);
};

}  // namespace game
