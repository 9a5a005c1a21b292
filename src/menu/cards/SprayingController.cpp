/*
 * Takes a salvage from the question to the payment. The card pop-up's event makes the question
 * pop-up with the card's worth, and the answer comes back as an event carrying that same worth.
 * The card is then looked up by its key, paid for, and removed from the panel and the store.
 */
#include "menu/cards/SprayingController.h"

#include "foundation/audio/SoundManager.h"
#include "menu/cards/CardInfoPopup.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/SprayingInfoPopUp.h"
#include "menu/cards/UnitCard.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

constexpr std::string_view ANALYTIC_PLACE = "salvage_window";

}  // namespace

void SprayingController::Initialize(CardsPanel& panel) {
  // Keeps a second call from subscribing the handlers twice.
  if (cardsPanel) return;
  cardsPanel = panel;
  CardInfoPopup::OnSprayInfoClicked.Subscribe(this, &SprayingController::AskToSalvage);
  SprayingInfoPopUp::OnSprayClicked.Subscribe(this, &SprayingController::Salvage);
}

void SprayingController::Release() {
  CardInfoPopup::OnSprayInfoClicked.Unsubscribe(this);
  SprayingInfoPopUp::OnSprayClicked.Unsubscribe(this);
  cardsPanel = {};
}

void SprayingController::AskToSalvage(CardInfoPopup& popup, UnitCard& card) {
  cardsPanel->CreateSprayingInfoPopup(SprayUtility::Convert(card));
  connectedCardInfoPopup = popup;
}

void SprayingController::Salvage(const SprayUnitCard& worth) {
  if (SprayingInfoPopUp* question = cardsPanel->SprayingInfoPopUp()) question->Hide();
  UnitCard* card = cardsPanel->FindCard(worth.savedCardKey);
  // Checked again at the answer, since the squad may have changed while the question was open. A
  // repeated answer for a card already removed stops here, before any payment.
  if (!card || !SprayUtility::CanGiveUp(worth.savedCardKey)) return;

  CurrencyManager::AddCurrency(CurrencyType::Money, worth.upgradePrice, AddingType::PrefsAndUi,
                               ANALYTIC_PLACE);
  UnitCardsStorage::AddUpgradeCards(worth.characterType, worth.upgradeCardsNeeded, ANALYTIC_PLACE);
  SoundManager::Instance().Play("rewards/card");

  if (connectedCardInfoPopup) connectedCardInfoPopup->Hide();
  // Raised while the card is still in the panel and the store, so listeners can use it. After
  // `RemoveUnitCard` the card is not touched, and the store is given the key from `worth`.
  if (card->IsEquipped()) OnUnitCardRemoved.Raise(*card);
  cardsPanel->RemoveUnitCard(*card);
  UnitCardsStorage::RemoveCardSavedInfo(worth.savedCardKey, /*save=*/true, ANALYTIC_PLACE);
}

}  // namespace game
