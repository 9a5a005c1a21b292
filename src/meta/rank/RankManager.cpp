/*
 * Adds earned points to the stored rank and turns them into promotions, carrying any surplus into
 * the next rank, before listeners hear the new total.
 */
#include "meta/rank/RankManager.h"

#include "shell/save/SaveManager.h"

namespace game {

int RankManager::RankLevel() { return SaveManager::RankLevel(); }

int RankManager::RankPoints() { return SaveManager::RankPoints(); }

void RankManager::AddRankPoints(int value) {
  SaveManager::SetRankPoints(SaturatingAdd(RankPoints(), value));
  TryRankLevelUp();
  OnRankPointsChanged.Raise(RankPoints());
}

void RankManager::TryRankLevelUp() {
  int level = RankLevel();
  int points = RankPoints();
  if (points < GetRankInfo(level).pointsNeeded) return;
  for (; points >= GetRankInfo(level).pointsNeeded; level = SaturatingAdd(level, 1))
    points -= GetRankInfo(level).pointsNeeded;
  SaveManager::SetRankLevel(level);
  SaveManager::SetRankPoints(points);
}

// With 5 points now, 20 to take away and 50 needed by the previous rank, 5 - 20 gives -15, and
// adding 50 leaves 35 in that rank.
const RankInfo& RankManager::GetRankInfoByPointsSubtracting(int pointsToSubtract, int& pointsLeft) {
  pointsLeft = RankPoints() - pointsToSubtract;
  if (pointsLeft >= 0) return GetRankInfo();
  const RankInfo& previous = GetRankInfo(RankLevel() - 1);
  pointsLeft += previous.pointsNeeded;
  return previous;
}

}  // namespace game
