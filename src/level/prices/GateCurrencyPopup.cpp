/*
 * Builds a price out of one counter for each needed currency and updates them as resources are
 * delivered. Initialize creates the counters and keeps them in a list, UpdateValue finds the right
 * one by its currency, and showing and hiding are left to the animation.
 */
#include "level/prices/GateCurrencyPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(CurrencyCounter)
STEELHOLD_REGISTER(GateCurrencyPopup)

void CurrencyCounter::Validate(Validator& validator) const {
  validator.Require(currencyItem && currencyText, "it needs its icon and its text");
}

void CurrencyCounter::Initialize(CurrencyType type, Ref<Sprite> sprite, int currentValue, int neededValue,
                                 bool showsLostValue) {
  resourceType = type;
  maxValue = neededValue;
  isShowLostValue = showsLostValue;
  currencyItem->SetSprite(sprite);
  UpdateCounter(currentValue);
}

void CurrencyCounter::UpdateCounter(int currentValue) {
  // With 30 of 100 delivered this reads "70" when the remainder is shown, and "30/100" otherwise.
  currencyText->SetText(isShowLostValue ? std::to_string(maxValue - currentValue)
                                        : FillPattern("{0}/{1}", {currentValue, maxValue}));
}

void GateCurrencyPopup::Validate(Validator& validator) const {
  BaseCurrencyPopup::Validate(validator);
  validator.Require(currencyRoot && horizontalGroup && currencyCounter && showAnimation,
                    "it needs its root, both templates and its animation");
}

void GateCurrencyPopup::Initialize(const Amounts& currentResourceAmount, const Amounts& maxResourceAmount,
                                   bool isReinitialize, bool isNeedShow) {
  if (isNeedShow) showAnimation->Show();
  // Showing is done before this, so a later call without isReinitialize can still bring the popup
  // back with its counters as they are.
  if (std::exchange(isInitialized, true) && !isReinitialize) return;
  // Counters inside a horizontal group go with the group. The list is emptied as well, so that
  // UpdateValue does not reach for destroyed counters.
  for (SceneObject* line : currencyRoot->Children()) line->Destroy();
  currencyCounters.clear();
  CreateCounters(currentResourceAmount, maxResourceAmount);
}

void GateCurrencyPopup::CreateCounters(const Amounts& delivered, const Amounts& needed) {
  const auto add = [&](CurrencyType type, SceneObject& parent) {
    CurrencyCounter& counter = Instantiate(*currencyCounter, parent);
    // The types come from the keys of needed, so At finds each of them, whereas delivered may lack
    // a currency.
    counter.Initialize(type, CommonObjectsData::GetCurrencyData(type).mainIcon, delivered.ValueOr(type),
                       needed.At(type), isShowLostValue);
    currencyCounters.emplace_back(counter);
  };
  std::vector<CurrencyType> types = needed.Keys();
  SceneObject* parent = currencyRoot.Get();
  // Three currencies take two lines, the largest need alone and the other two side by side. For
  // needs of 50, 200 and 80, the 200 stands first, then 50 and 80 share a group. With another
  // number of currencies, each counter goes straight under the root.
  if (types.size() == 3) {
    const auto largest =
        std::ranges::max_element(types, {}, [&](CurrencyType type) { return needed.At(type); });
    // Added before the erase, which invalidates the iterator.
    add(*largest, *currencyRoot);
    types.erase(largest);
    parent = &Instantiate(*horizontalGroup, *currencyRoot);
  }
  for (const CurrencyType type : types) add(type, *parent);
}

void GateCurrencyPopup::UpdateValue(CurrencyType resourceType, int amount) {
  for (const Ref<CurrencyCounter>& counter : currencyCounters) {
    // A currency that is not part of the price matches no counter and changes nothing.
    if (counter->ResourceType() == resourceType) counter->UpdateCounter(amount);
  }
}

void GateCurrencyPopup::Hide(Callback<> onHidden) { showAnimation->Hide(false, std::move(onHidden)); }

bool GateCurrencyPopup::IsShown() const { return showAnimation->IsShow(); }

}  // namespace game
