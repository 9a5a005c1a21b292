/*
 * Plans a whole run of highlights up front, ending on a given item, then plays it in a routine and
 * reports that item at the end.
 */
#include "menu/packages/BoostRoulette.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "menu/packages/PackageRewardUiItem.h"

namespace game {

STEELHOLD_REGISTER(BoostRoulette)

void BoostRoulette::Validate(Validator& validator) const {
  // `Spin` writes to `hops.back()`, which needs a list that is not empty.
  validator.Require(randomTicksCount > 0, "it needs at least one tick");
}

void BoostRoulette::Spin(const Items& candidates, PackageRewardUiItem& landing,
                         Callback<PackageRewardUiItem&> onLanded) {
  // Drawn from the last hop back, so that each differs from the one after it and the last is the landing.
  Items hops(static_cast<std::size_t>(randomTicksCount));
  hops.back() = landing;
  // The index is tested before it is lowered, so it ends with 0 and does not wrap. Three ticks
  // over A and B, landing on A, give B for hop 1 and A for hop 0: A, B, A.
  for (std::size_t hop = hops.size() - 1; hop-- > 0;) {
    Items others = candidates;
    if (others.size() > 1) std::erase(others, hops[hop + 1]);
    hops[hop] = Extensions::RandomValue(others);
  }
  StartRoutine(Hop(std::move(hops), std::move(onLanded)));
}

Routine BoostRoulette::Hop(Items hops, Callback<PackageRewardUiItem&> onLanded) {
  for (std::size_t tick = 0; tick < hops.size(); tick++) {
    co_await WaitRealSeconds(startTickInterval + tickAdditionalInterval * static_cast<float>(tick));
    // A hop whose item is gone still takes its wait.
    if (!hops[tick]) continue;
    hops[tick]->PlayHighlightAnimation();
    SoundManager::Instance().Play("rewards/pickup");
  }
  if (hops.back()) onLanded(*hops.back());
}

}  // namespace game
