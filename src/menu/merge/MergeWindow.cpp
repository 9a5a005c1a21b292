/*
 * Passes the merge screen's close tap on as an event, and fills the success window's widgets from
 * the info that it is shown with.
 */
#include "menu/merge/MergeWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/merge/MergeCardsPanel.h"
#include "menu/widgets/CardFace.h"
#include "menu/widgets/UiCard.h"
#include "menu/widgets/UiPriceText.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(MergeWindow)
STEELHOLD_REGISTER(MergeSuccessWindow)

void MergeWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, [this] { OnCloseClicked.Raise(); });
}

void MergeWindow::Initialize() { mergeCardsPanel->Initialize(); }

void MergeSuccessWindow::Show(WindowInfoPtr screenInfo) {
  // The base call comes first because it takes over the info, which `Info` then reads back. When
  // that gives null, the widgets stay as they were.
  BaseWindow::Show(std::move(screenInfo));
  if (const auto* info = Info<MergeSuccessWindowInfo>()) Open(*info);
}

void MergeSuccessWindow::Open(const MergeSuccessWindowInfo& info) {
  const CardSavedInfo& card = info.card;
  // The card's kind must have common data, since the name and the sprite come from there.
  const CommonUnitCardData& data = *card.CommonUnitCardData();
  face->Show(card.characterType, card.cardRarity);
  rarityTag->Show(card.cardRarity);
  abilityInfoPanel->ShowSkillOf(card);
  unitNameText->SetText(data.UnitName());
  unitLevelText->SetText(UiCardLevelText::LevelInWords(card.cardLevel));
  cardsImage->SetSprite(data.upgradeCardSprite);
  uiCardsPrice->SetCount(info.spryingCardsCount);
  uiMoneyPrice->SetCount(info.spryingMoneyCount);
}

}  // namespace game
