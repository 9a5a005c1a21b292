#pragma once

// The packs of one currency that the shop sells through the store.

#include "foundation/buttons/CustomButton.h"
#include "menu/data/MenuConfig.h"

namespace engine {
class Label;
}

namespace services {
class Product;
}

namespace game {

class CurrencyFlight;

struct BuyCurrencyButtonInfo {
  int buttonIndex = 0;
  BuyCurrencyViaIapSetting buyCurrencyViaIapSetting;
  Ref<CurrencyFlight> flight;
};

/// One pack, which may give more at its first purchase. A purchase is granted even when the button has gone
/// by the time it completes; one that fails changes nothing.
class BuyCurrencyButton : public CustomButton {
 public:
  /// Until then it sells nothing.
  void SetInfo(BuyCurrencyButtonInfo newInfo, CurrencyType currency);

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Click();
  void FlyResources(int amount);
  void ShowFirstPurchaseOffer();
  void ShowPlainAmount();
  void DisableDoubleAnimations();
  std::string SaveKey() const;

  Ref<services::Product> currentIapType;
  Ref<Image> currencyIcon;
  Ref<Label> priceText;
  /// What the next purchase grants.
  Ref<Label> currencyText;
  Ref<BaseAnimation> changeRewardTicketsAmountAnimation;
  /// Where that amount stands once the first purchase is behind.
  Ref<SceneObject> orignalCurrencyPoint;
  // The crossed-out plain amount and the percentage, which these animations show.
  Ref<Label> oldCurrencyText;
  Ref<Label> doubleCurrencyMultiplyText;
  std::vector<Ref<BaseAnimation>> doubleMultiplyAnimations;

  BuyCurrencyButtonInfo info;
  CurrencyType currencyType = CurrencyType::None;
  bool showsFirstPurchaseOffer = false;

  STEELHOLD_FIELDS(BuyCurrencyButton, CustomButton, currentIapType, currencyIcon, priceText, currencyText,
                   changeRewardTicketsAmountAnimation, orignalCurrencyPoint, oldCurrencyText,
                   doubleCurrencyMultiplyText, doubleMultiplyAnimations)
};

class BuyCurrencyIAPPanel : public Component {
 public:
  /// One setting for each button, in order. A button that is left without is hidden.
  void Initialize(const std::vector<BuyCurrencyViaIapSetting>& settings);
  void Show();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  CurrencyType currencyType = CurrencyType::None;
  std::vector<Ref<BaseAnimation>> animations;
  std::vector<Ref<BuyCurrencyButton>> buyRewardTicketsButtons;
  Ref<CurrencyFlight> flight;

  STEELHOLD_FIELDS(BuyCurrencyIAPPanel, Component, currencyType, animations, buyRewardTicketsButtons, flight)
};

}  // namespace game
