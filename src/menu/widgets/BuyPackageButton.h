#pragma once

// The buttons that sell something. They add only what they show: their owners listen to the click.

#include "engine/core/DateTime.h"
#include "foundation/buttons/CustomButton.h"
#include "shell/currency/CurrencyValue.h"

namespace engine {
class Label;
}

namespace game {

/// Has a second look for when what it sells is free.
class BuyPackageButton : public CustomButton {
 public:
  void SetFree(bool isFree);

 protected:
  std::vector<Ref<SceneObject>> objectsToEnableOnFreeButton;
  std::vector<Ref<SceneObject>> objectsToDisableOnFreeButton;
  Ref<Label> text;

  STEELHOLD_FIELDS(BuyPackageButton, CustomButton, objectsToEnableOnFreeButton, objectsToDisableOnFreeButton,
                   text)
};

/// Is paid with an advert, and counts down while it rests.
class AdsButton : public BuyPackageButton {
 public:
  void EnableLockedText(bool isEnable);
  /// Whole days are left out.
  void SetSecondTimerText(TimeSpan timeLeft);

 private:
  Ref<SceneObject> lockedTextsParent;
  Ref<Label> freeText;

  STEELHOLD_FIELDS(AdsButton, BuyPackageButton, lockedTextsParent, freeText)
};

class CurrencyBuyButton : public BuyPackageButton {
 public:
  void SetCurrency(CurrencyValue price);

 private:
  /// Optional: laid out anew for each price.
  Ref<SceneObject> transformToUpdateLayout;
  Ref<Image> currencyImage;

  STEELHOLD_FIELDS(CurrencyBuyButton, BuyPackageButton, transformToUpdateLayout, currencyImage)
};

/// Opens several packages at once.
class BuyNPackagesButton : public CurrencyBuyButton {
 public:
  void SetCount(int count);

 private:
  static constexpr std::string_view OPEN_TEXT_PATTERN_KEY = "buynpackagebutton_openx";

  Ref<Label> textLabel;

  STEELHOLD_FIELDS(BuyNPackagesButton, CurrencyBuyButton, textLabel)
};

/// Is paid with an advert until it is made free, which is for good.
class BoostPackageButton : public CustomButton {
 public:
  bool IsFree() const { return isFree; }
  void MakeFree();

 private:
  Ref<Sprite> freeButtonSprite;
  Ref<Label> text;
  float freeTextSize = 0;
  Ref<Image> adsImage;

  bool isFree = false;

  STEELHOLD_FIELDS(BoostPackageButton, CustomButton, freeButtonSprite, text, freeTextSize, adsImage)
};

/// Shows how many openings for an advert are left.
class LimitedAdsBuyPackageButton : public CustomButton {
 public:
  void SetCount(int count);

 private:
  Ref<Label> notificationText;

  STEELHOLD_FIELDS(LimitedAdsBuyPackageButton, CustomButton, notificationText)
};

}  // namespace game
