#pragma once

#include <cstdint>

#include "foundation/core/ScriptableObjectSingleton.h"

namespace engine {
class Sprite;
}

namespace game {

struct RankInfo {
  std::string RankName() const;
  void Validate(Validator& validator) const;

  /// To leave this rank for the next.
  int pointsNeeded = 0;
  std::string rankKey;
  Ref<Sprite> mainSprite;
  Ref<Sprite> fieldSprite;

  STEELHOLD_RECORD(RankInfo, pointsNeeded, rankKey, mainSprite, fieldSprite)
};

/// The ladder of ranks: content/settings/RanksCommonData.yaml.
class RanksCommonData : public ScriptableObjectSingleton<RanksCommonData> {
 public:
  /// The last entry stands for every level that is not listed.
  static const RankInfo& GetRankInfo(int level);
  /// The points that take a player from rank 1 to that level; the count stops soon after it passes `limit`.
  static std::int64_t PointsToReach(int level, std::int64_t limit);

 protected:
  void Validate(Validator& validator) const override;

 private:
  OrderedMap<int, RankInfo> rankInfos;

  STEELHOLD_FIELDS(RanksCommonData, Asset, rankInfos)
};

}  // namespace game
