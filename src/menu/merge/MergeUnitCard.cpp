/*
 * Keeps a card widget in step with its own copy of a stored card: `Initialize` fills the copy and
 * draws it, later calls change only its level or its state, and a click on its button passes the
 * widget itself to the listener.
 */
#include "menu/merge/MergeUnitCard.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/widgets/CardFace.h"
#include "menu/widgets/UiCard.h"

namespace game {

STEELHOLD_REGISTER(MergeUnitCard)

void MergeUnitCard::WhenCreated() {
  cardMainButton->OnClick.Subscribe(this, [this] { OnMainButtonClicked.Raise(*this); });
}

void MergeUnitCard::Initialize(const CardSavedInfo& cardSavedInfo) {
  card = cardSavedInfo;
  face->Show(CharacterType(), Rarity());
  equippedMark->SetActive(card.isEquipped);
  UpdateCardLevel(card.cardLevel);
}

void MergeUnitCard::UpdateCardLevel(int cardLevel) {
  // The copy changes along with the text, so `CardLevel()` reports the level on show. The stored
  // card is not touched.
  card.cardLevel = cardLevel;
  levelText->SetText(UiCardLevelText::LevelInWords(cardLevel));
}

void MergeUnitCard::SetCardState(MergeCardState state) {
  cardState = state;
  selectedObjects->SetActive(state == MergeCardState::Selected);
  if (state == MergeCardState::None) {
    canvasGroup->SetAlpha(inactiveAlpha);
    cardMainButton->Lock();
  } else {
    canvasGroup->SetAlpha(activeAlpha);
    cardMainButton->Unlock();
  }
}

}  // namespace game
