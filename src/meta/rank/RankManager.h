#pragma once

#include "shell/data/RanksCommonData.h"

namespace game {

/// The player's rank, and the points gathered towards the next. Both live in the store. The level only
/// grows, also beyond the end of the rank table.
class RankManager {
 public:
  /// With the points that are left after any promotions.
  static inline GlobalEvent<int> OnRankPointsChanged;

  static int RankLevel();
  static int RankPoints();
  static void AddRankPoints(int value);

  static const RankInfo& GetRankInfo() { return GetRankInfo(RankLevel()); }
  static const RankInfo& GetRankInfo(int rankLevel) { return RanksCommonData::GetRankInfo(rankLevel); }
  /// The rank and the points that the player had before that many were added. It steps back one rank at
  /// most, so `pointsLeft` may be below 0.
  static const RankInfo& GetRankInfoByPointsSubtracting(int pointsToSubtract, int& pointsLeft);

 private:
  static void TryRankLevelUp();
};

}  // namespace game
