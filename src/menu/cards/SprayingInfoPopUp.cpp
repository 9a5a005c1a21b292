/*
 * Fills the salvage question from a card's worth, keeps a copy of that worth, and hands the copy
 * to the listeners of `OnSprayClicked` when the button is pressed.
 */
#include "menu/cards/SprayingInfoPopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/widgets/CardFace.h"
#include "menu/widgets/UiPriceText.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(SprayingInfoPopUp)

void SprayingInfoPopUp::WhenCreated() {
  CardPopup::WhenCreated();
  // `currentCard` is read at the press, not at the subscription, so it is the card of the latest
  // `Initialize`.
  sprayButton->OnClick.Subscribe(this, [this] { OnSprayClicked.Raise(currentCard); });
}

void SprayingInfoPopUp::Initialize(const SprayUnitCard& unitCard) {
  currentCard = unitCard;
  face->Show(unitCard.characterType, unitCard.rarity);
  // `commonUnitCardData` is used without a check, so the worth must come from a card that has
  // display data.
  for (const auto& image : upgradeCardImages)
    image->SetSprite(unitCard.commonUnitCardData->infoUpgradeCardSprite);
  uiCardsPriceText->SetCount(unitCard.upgradeCardsNeeded);
  uiMoneyPriceText->SetCount(unitCard.upgradePrice);
  const std::string kind = ToUpper(NameOf(unitCard.characterType));
  popupTitle->SetText(FillPattern(TITLE_PATTERN, {kind}));
  levelText->SetText(FillPattern(LEVEL_TEXT_PATTERN, {unitCard.cardLevel}));
}

}  // namespace game
