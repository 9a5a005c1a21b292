/*
 * Looks up a rank by its level and adds up the points between levels. Both fall back on the
 * table's last entry for levels past it, so the table must hold at least one, which `Validate`
 * demands.
 */
#include "shell/data/RanksCommonData.h"

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "shell/data/Checks.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(RanksCommonData)

std::string RankInfo::RankName() const { return ZorbelController::GetLocalizedString(rankKey); }

void RankInfo::Validate(Validator& validator) const {
  // A rank that costs nothing would be gained for ever.
  RequireAtLeast(validator, 1, pointsNeeded, "pointsNeeded");
  RequireText(validator, rankKey);
}

const RankInfo& RanksCommonData::GetRankInfo(int level) {
  const auto& ranks = Instance().rankInfos;
  const RankInfo* listed = ranks.Find(level);
  return listed ? *listed : ranks.Entries().back().second;
}

// With ranks 1, 2 and 3 costing 10, 20 and 30 and a high limit, level 6 sums 60 in the loop, which
// leaves `from` at 4, and then adds (6 - 4) * 30, 120 in all. Level 1 or below gives 0.
std::int64_t RanksCommonData::PointsToReach(int level, std::int64_t limit) {
  int lastListed = 1;
  for (const auto& [listed, info] : Instance().rankInfos) lastListed = std::max(lastListed, listed);
  std::int64_t points = 0;
  int from = 1;
  for (; from < level && from <= lastListed && points <= limit; from++)
    points += GetRankInfo(from).pointsNeeded;
  // Every level past the table costs what its last entry does.
  if (from < level && points <= limit)
    points += static_cast<std::int64_t>(level - from) * GetRankInfo(lastListed + 1).pointsNeeded;
  return points;
}

void RanksCommonData::Validate(Validator& validator) const {
  validator.Require(!rankInfos.empty(), "there is no rank");
}

}  // namespace game
