/*
 * Sells packs of one currency through the store and pays the larger amount for the first purchase
 * of a pack. The panel hands each button the setting at the same position, and the button then
 * shows its offer and waits for a click. A click passes the store a grant that works from copied
 * values, so it can pay out after the button is gone. One saved flag for each product and button
 * position ties the steps together: it picks the amount shown and the amount paid.
 */
#include "menu/shop/BuyCurrencyIAPPanel.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "menu/shop/CurrencyFlight.h"
#include "services/purchases/Purchases.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/CheckedPrefs.h"

namespace game {
namespace {

// Saved flags are found by this exact text, so a change to its spelling would bring back
// first-purchase offers that were already used.
constexpr std::string_view SAVE_STRING_PREFIX = "buy_cyrrency_";

// An amount of 500 with a multiplier of 1.5 gives 750.
float FirstPurchaseAmount(const BuyCurrencyViaIapSetting& setting) {
  return setting.firstBuyTicketsMultiply * static_cast<float>(setting.amount);
}

/// What the purchase grants. It uses up the first purchase of that key.
int TakePurchase(const std::string& key, const BuyCurrencyViaIapSetting& setting) {
  if (CheckedPrefs::GetBool(key)) return setting.amount;
  // Saved at once and before anything is paid, so that quitting right after the purchase does not
  // leave the larger amount open for a second time.
  CustomPlayerPrefs::SetBool(key, true, /*isSaveImmediately=*/true);
  return RoundToInt(FirstPurchaseAmount(setting));
}

}  // namespace

STEELHOLD_REGISTER(BuyCurrencyButton)
STEELHOLD_REGISTER(BuyCurrencyIAPPanel)

void BuyCurrencyButton::Validate(Validator& validator) const {
  CustomButton::Validate(validator);
  validator.Require(currentIapType, "it needs a product");
}

// The position is part of the key, so a product moved to another button counts as never bought
// there.
std::string BuyCurrencyButton::SaveKey() const {
  return fmt::format("{}{}{}", SAVE_STRING_PREFIX, currentIapType->Name(), info.buttonIndex);
}

void BuyCurrencyButton::SetInfo(BuyCurrencyButtonInfo newInfo, CurrencyType currency) {
  info = newInfo;
  currencyType = currency;
  // SetInfo may run again for the same button, and one click must still start only one purchase.
  OnClick.Unsubscribe(this);
  OnClick.Subscribe(this, &BuyCurrencyButton::Click);
  currencyIcon->SetSprite(CommonObjectsData::GetCurrencyData(currency).mainIcon);
  priceText->SetText(services::Purchases::PriceText(*currentIapType));

  // A pack without the offer is marked as already bought once, so the label and TakePurchase both
  // settle on the plain amount. The mark stays: switching the offer on later does not bring it to
  // this player.
  if (!info.buyCurrencyViaIapSetting.isDoubleOnFirstClick && !CheckedPrefs::GetBool(SaveKey())) {
    CustomPlayerPrefs::SetBool(SaveKey(), true, /*isSaveImmediately=*/true);
  }
  if (CheckedPrefs::GetBool(SaveKey())) {
    BaseAnimationExtensions::Hide(doubleMultiplyAnimations, /*isImmediately=*/true);
    ShowPlainAmount();
  } else {
    ShowFirstPurchaseOffer();
  }
}

void BuyCurrencyButton::ShowFirstPurchaseOffer() {
  const BuyCurrencyViaIapSetting& setting = info.buyCurrencyViaIapSetting;
  showsFirstPurchaseOffer = true;
  currencyText->SetText(NumberText(FirstPurchaseAmount(setting)));
  oldCurrencyText->SetText(fmt::format("<s>{}</s>", setting.amount));
  // A multiplier of 1.5 is shown as "+50%", and 2 as "+100%".
  doubleCurrencyMultiplyText->SetText(fmt::format("+{:g}%", (setting.firstBuyTicketsMultiply - 1) * 100));
  BaseAnimationExtensions::Show(doubleMultiplyAnimations, /*isImmediately=*/true);
}

void BuyCurrencyButton::ShowPlainAmount() {
  currencyText->SetText(std::to_string(info.buyCurrencyViaIapSetting.amount));
  currencyText->Rectangle().SetAnchoredPosition(RectOf(*orignalCurrencyPoint).AnchoredPosition());
}

void BuyCurrencyButton::Click() {
  // Everything the grant needs is copied now, because the button may be destroyed or given other
  // info before the store answers. For the same reason the callback belongs to the application and
  // not to the button.
  const auto grant = [button = Ref(this), key = SaveKey(), setting = info.buyCurrencyViaIapSetting,
                      currency = currencyType](const services::Product&, bool isBought) {
    if (!isBought) return;
    const int amount = TakePurchase(key, setting);
    if (button) {
      button->FlyResources(amount);
    } else {
      // With no button left there is no icon to fly from, so the amount goes straight to the
      // player.
      CurrencyManager::AddCurrency(currency, amount, AddingType::PrefsAndUi, AnalyticPlacesKeys::SHOP_IAP);
    }
  };
  services::Purchases::Buy(*currentIapType, {Owner::Application(), grant});
}

void BuyCurrencyButton::FlyResources(int amount) {
  info.flight->Pay(currencyType, amount, currencyIcon->Object(), AnalyticPlacesKeys::SHOP_IAP,
                   {this, &BuyCurrencyButton::DisableDoubleAnimations});
}

void BuyCurrencyButton::DisableDoubleAnimations() {
  // Clears the mark as it reads it, so the change to the plain amount plays once. Later purchases
  // land with nothing to change.
  if (!std::exchange(showsFirstPurchaseOffer, false)) return;
  BaseAnimationExtensions::Hide(doubleMultiplyAnimations);
  // The text is changed and moved between hiding and showing, while the player can't see it jump.
  changeRewardTicketsAmountAnimation->Hide(false, {this, [this] {
                                                     ShowPlainAmount();
                                                     changeRewardTicketsAmountAnimation->Show();
                                                   }});
}

void BuyCurrencyIAPPanel::WhenLoaded() {
  // A list set up by hand wins. Otherwise the order of the children decides which setting a button
  // gets and which key it saves under.
  if (buyRewardTicketsButtons.empty()) buyRewardTicketsButtons = GetComponentsInChildren<BuyCurrencyButton>();
}

void BuyCurrencyIAPPanel::Validate(Validator& validator) const {
  validator.Require(IsRealKind(currencyType) && flight, "it needs a currency and a flight");
}

void BuyCurrencyIAPPanel::Initialize(const std::vector<BuyCurrencyViaIapSetting>& settings) {
  for (std::size_t i = 0; i < buyRewardTicketsButtons.size(); i++) {
    BuyCurrencyButton& button = *buyRewardTicketsButtons[i];
    // Settings beyond the last button are not shown.
    button.Object().SetActive(i < settings.size());
    if (i < settings.size()) button.SetInfo({static_cast<int>(i), settings[i], flight}, currencyType);
  }
}

void BuyCurrencyIAPPanel::Show() { BaseAnimationExtensions::Show(animations); }

}  // namespace game
