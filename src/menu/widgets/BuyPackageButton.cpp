/*
 * Puts prices, counts, countdowns and free looks onto the buttons that sell something. The setters
 * write straight to the widgets and keep no number, so an owner calls them again whenever one
 * changes; the boost button alone remembers a state, that it has become free.
 */
#include "menu/widgets/BuyPackageButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(BuyPackageButton)
STEELHOLD_REGISTER(AdsButton)
STEELHOLD_REGISTER(CurrencyBuyButton)
STEELHOLD_REGISTER(BuyNPackagesButton)
STEELHOLD_REGISTER(BoostPackageButton)
STEELHOLD_REGISTER(LimitedAdsBuyPackageButton)

void BuyPackageButton::SetFree(bool isFree) {
  for (const auto& part : objectsToEnableOnFreeButton) part->SetActive(isFree);
  for (const auto& part : objectsToDisableOnFreeButton) part->SetActive(!isFree);
}

void AdsButton::EnableLockedText(bool isEnable) {
  lockedTextsParent->SetActive(isEnable);
  freeText->Object().SetActive(!isEnable);
}

void AdsButton::SetSecondTimerText(TimeSpan timeLeft) {
  text->SetText(ClockText(ToInt(timeLeft.TotalSeconds())));
}

void CurrencyBuyButton::SetCurrency(CurrencyValue price) {
  currencyImage->SetSprite(CommonObjectsData::GetCurrencyData(price.currencyType).mainIcon);
  text->SetText(std::to_string(price.currencyValue));
  // Comes after both the icon and the number are set, as a longer price such as 1000 after 50 can
  // need more room.
  if (transformToUpdateLayout) LayoutRule::Rebuild(*transformToUpdateLayout);
}

void BuyNPackagesButton::SetCount(int count) {
  textLabel->SetText(ZorbelController::GetLocalizedString(OPEN_TEXT_PATTERN_KEY, {count}));
}

void BoostPackageButton::MakeFree() {
  isFree = true;
  text->SetFontSize(freeTextSize);
  // Only x is reset; the height stays as it was laid out.
  text->Rectangle().SetAnchoredPosition({0, text->Rectangle().AnchoredPosition().y});
  adsImage->Object().SetActive(false);
  // The stored sprite is replaced along with the one on display, so the two stay the same.
  normalSprite = freeButtonSprite;
  buttonImage->SetSprite(freeButtonSprite);
}

void LimitedAdsBuyPackageButton::SetCount(int count) { notificationText->SetText(std::to_string(count)); }

}  // namespace game
