#pragma once

#include "foundation/Prelude.h"

namespace game {

class PackageRewardUiItem;

/// Picks the reward that a boost multiplies: a highlight hops among the candidates, ever more slowly.
class BoostRoulette : public Component {
 public:
  using Items = std::vector<Ref<PackageRewardUiItem>>;

  /// There must be a candidate. The highlight stays on one only when there is no other.
  void Spin(Items candidates, Callback<PackageRewardUiItem&> onLanded);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Routine Hop(Items candidates, Callback<PackageRewardUiItem&> onLanded);

  int randomTicksCount = 1;
  // Seconds of real time.
  float startTickInterval = 0;
  float tickAdditionalInterval = 0;

  STEELHOLD_FIELDS(BoostRoulette, Component, randomTicksCount, startTickInterval, tickAdditionalInterval)
};

}  // namespace game
