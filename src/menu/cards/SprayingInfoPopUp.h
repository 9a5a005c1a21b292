#pragma once

#include "menu/cards/CardPopup.h"
#include "menu/cards/SprayUtility.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class CardFace;
class UiPriceText;

/// Asks whether to salvage a card, and shows what that pays. `SprayingController` acts on the answer.
class SprayingInfoPopUp : public CardPopup {
 public:
  static inline GlobalEvent<const SprayUnitCard&> OnSprayClicked;

  void Initialize(const SprayUnitCard& unitCard);

 protected:
  void WhenCreated() override;

 private:
  static constexpr std::string_view LEVEL_TEXT_PATTERN = "LEVEL {0}";
  static constexpr std::string_view TITLE_PATTERN = "{0} SALVAGE";

  Ref<CustomButton> sprayButton;
  Ref<CardFace> face;
  std::vector<Ref<Image>> upgradeCardImages;
  Ref<Label> popupTitle;
  Ref<Label> levelText;
  Ref<UiPriceText> uiCardsPriceText;
  Ref<UiPriceText> uiMoneyPriceText;

  SprayUnitCard currentCard;

  STEELHOLD_FIELDS(SprayingInfoPopUp, CardPopup, sprayButton, face, upgradeCardImages, popupTitle, levelText,
                   uiCardsPriceText, uiMoneyPriceText)
};

}  // namespace game
