#include "shell/data/RanksCommonData.h"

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

void RanksCommonData::Validate(Validator& validator) const {
  validator.Require(!rankInfos.empty(), "there is no rank");
}

}  // namespace game
