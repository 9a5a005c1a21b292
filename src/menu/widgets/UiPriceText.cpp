/*
 * Writes a price and tints it by whether the amount held covers it. The form with two numbers is
 * given that amount, the other reads it from CurrencyManager, and both tint through
 * CheckPriceColor. Whether the price is shown is known to its animation alone.
 */
#include "menu/widgets/UiPriceText.h"

#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/currency/CurrencyManager.h"

namespace game {

STEELHOLD_REGISTER(UiPriceText)

void UiPriceText::SetCount(int count, int neededCount) {
  priceText->SetText(FillPattern("{0}/{1}", {count, neededCount}));
  CheckPriceColor(count, neededCount);
}

void UiPriceText::SetCount(int neededCount) {
  priceText->SetText(std::to_string(neededCount));
  // Without a currency there is nothing to compare with, and the tint stays as it was.
  if (checkCurrencyForColor == CurrencyType::None) return;
  CheckPriceColor(CurrencyManager::GetCurrency(checkCurrencyForColor), neededCount);
}

void UiPriceText::CheckPriceColor(int count, int needed) {
  // An equal amount is enough: 50 held for 50 needed is white.
  priceText->SetTint(count < needed ? pricesTextDisabledColor : WHITE);
}

bool UiPriceText::IsShown() const { return showHideAnimation->IsShow(); }

void UiPriceText::Show() { showHideAnimation->Show(); }

void UiPriceText::Hide() { showHideAnimation->Hide(); }

void UiPriceText::Validate(Validator& validator) const {
  validator.Require(priceText && showHideAnimation, "a price needs its label and its animation");
}

}  // namespace game
