#pragma once

namespace game {

/// The stored count of completed levels, from which the level number and the first scene follow.
class ProgressManager {
 public:
  static int LastCompletedLevel();
  static void SetLastCompletedLevel(int level);
  /// The level that the player plays next, from 1.
  static int CurrentLevelNumber() { return LastCompletedLevel() + 1; }

  /// The coins of the sliding value bar, which setting them also updates. They are no `CurrencyType`.
  static int CoinsCount();
  static void SetCoinsCount(int count);
};

}  // namespace game
