#include "menu/packages/BoostRoulette.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "menu/packages/PackageRewardUiItem.h"

namespace game {

STEELHOLD_REGISTER(BoostRoulette)

void BoostRoulette::Validate(Validator& validator) const {
  validator.Require(randomTicksCount > 0, "it needs at least one tick");
}

void BoostRoulette::Spin(Items candidates, Callback<PackageRewardUiItem&> onLanded) {
  StartRoutine(Hop(std::move(candidates), std::move(onLanded)));
}

Routine BoostRoulette::Hop(Items candidates, Callback<PackageRewardUiItem&> onLanded) {
  Ref<PackageRewardUiItem> highlighted;
  for (int tick = 0; tick < randomTicksCount; tick++) {
    co_await WaitRealSeconds(startTickInterval + tickAdditionalInterval * static_cast<float>(tick));
    Items others = candidates;
    if (others.size() > 1) std::erase(others, highlighted);
    highlighted = Extensions::RandomValue(others);
    highlighted->PlayHighlightAnimation();
    SoundManager::Instance().Play("rewards/pickup");
  }
  onLanded(*highlighted);
}

}  // namespace game
