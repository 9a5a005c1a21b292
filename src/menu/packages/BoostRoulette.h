#pragma once

#include "foundation/Prelude.h"

namespace game {

class PackageRewardUiItem;

/// Shows the pick of the reward that a boost multiplies: a highlight hops among the candidates, ever more
/// slowly, and comes to rest on the one already chosen. The boost is paid before it starts, so a quit or a
/// crash while it hops loses nothing.
class BoostRoulette : public Component {
 public:
  using Items = std::vector<Ref<PackageRewardUiItem>>;

  /// `landing` must be one of the candidates. The highlight stays on one only when there is no other.
  void Spin(const Items& candidates, PackageRewardUiItem& landing, Callback<PackageRewardUiItem&> onLanded);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Routine Hop(Items hops, Callback<PackageRewardUiItem&> onLanded);

  int randomTicksCount = 1;
  // Seconds of real time.
  float startTickInterval = 0;
  float tickAdditionalInterval = 0;

  STEELHOLD_FIELDS(BoostRoulette, Component, randomTicksCount, startTickInterval, tickAdditionalInterval)
};

}  // namespace game
