/*
 * Runs a merge from opening the window to storing the new card. `Open` wires the panel's events to
 * this controller, which keeps its own copies of the chosen cards. The first card picked becomes
 * the main one and fixes the kind and rarity of the extras, and picks and removals are passed on
 * to the panel. Once the slots are full, `Merge` replaces the cards with one of the next rarity
 * and pays a refund for all but one of the highest level.
 */
#include "menu/merge/MergeController.h"

#include "foundation/storage/QuorJson.h"
#include "foundation/text/StringExtensions.h"
#include "menu/cards/SprayUtility.h"
#include "menu/merge/MergeCardsPanel.h"
#include "menu/merge/MergeUtility.h"
#include "menu/merge/MergeWindow.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

constexpr std::string_view ANALYTIC_PLACE = "merge_window";

struct MergeInfoForAnalytic {
  CharacterType type = CharacterType::None;
  int levelNumber = 0;
  RarityType rarityType = RarityType::None;

  STEELHOLD_RECORD(MergeInfoForAnalytic, type, levelNumber, rarityType)
};

void TrackMerge(const CardSavedInfo& result, const std::vector<CardSavedInfo>& cards) {
  std::vector<MergeInfoForAnalytic> infos;
  for (const CardSavedInfo& card : cards)
    infos.push_back({card.characterType, card.cardLevel, card.cardRarity});
  ZorbelController::TrackEvent("merge_squad", result.cardLevel, 0,
                               StringExtensions::ToSnakeCase(result.characterType), QuorJson::ToJson(infos));
}

// `cards` must not be empty. On a tie the first of the highest wins. The reference points into
// `cards`, which `RefundFor` relies on.
const CardSavedInfo& HighestOf(const std::vector<CardSavedInfo>& cards) {
  return *std::ranges::max_element(cards, {}, &CardSavedInfo::cardLevel);
}

}  // namespace

void MergeController::Open() {
  auto* window = dynamic_cast<MergeWindow*>(WindowManager::Instance().ShowWindow(WindowType::MergeWindow));
  if (!window) return;
  mergeWindow = window;
  window->Initialize();
  window->OnCloseClicked.Subscribe(this, [this] { OnMergeClosed.Raise(); });

  mergeCardsPanel = window->MergeCardsPanel();
  mergeCardsPanel->OnUnitCardSelected.Subscribe(this, &MergeController::SelectCard);
  mergeCardsPanel->OnUnitCardDeselected.Subscribe(this, &MergeController::DeselectCard);
  mergeCardsPanel->OnMergeButtonClicked.Subscribe(this, &MergeController::Merge);
  OnMergeOpened.Raise();
}

void MergeController::Close() {
  // Emptying `mergeWindow` here makes a second `Close` skip the hiding.
  if (std::exchange(mergeWindow, {})) WindowManager::Instance().Hide(WindowType::MergeWindow);
  mergeCardsPanel = {};
  mergeMainCard.reset();
  mergeResultCard.reset();
  mergeExtraCards = {};
}

void MergeController::SelectCard(const CardSavedInfo& card) {
  if (!mergeMainCard) {
    AddMainMergeCard(card);
  } else if (card.characterType == mergeMainCard->characterType &&
             card.cardRarity == mergeMainCard->cardRarity) {
    AddExtraMergeCard(card);
  }
  // Removals raise this event too, so it doesn't tell listeners that a card was added.
  OnUnitCardInserted.Raise();
}

void MergeController::AddMainMergeCard(const CardSavedInfo& card) {
  mergeMainCard = card;
  mergeCardsPanel->AddMainMergeCard(card);
  mergeCardsPanel->UpdateSuitableCards(card);
  mergeCardsPanel->SetCardState(card, MergeCardState::Selected);

  // The result starts as a copy of the main card, key and level included, and only its rarity is
  // raised here.
  mergeResultCard = card;
  mergeResultCard->cardRarity = MergeUtility::GetNextRarity(card.characterType, card.cardRarity);
  mergeCardsPanel->AddMergeResultCard(*mergeResultCard);
}

void MergeController::AddExtraMergeCard(const CardSavedInfo& card) {
  // Takes the first free slot, so one freed in the middle is filled before those after it.
  const auto slot = std::ranges::find(mergeExtraCards, false, &Slot::has_value);
  if (slot == mergeExtraCards.end()) return;
  *slot = card;
  mergeCardsPanel->AddExtraMergeCard(static_cast<int>(slot - mergeExtraCards.begin()), card);
  mergeCardsPanel->SetCardState(card, MergeCardState::Selected);

  // A main card of level 3 and an extra of level 5 give 5, and a further extra of level 4 leaves
  // it there.
  mergeResultCard->cardLevel = std::max(mergeResultCard->cardLevel, card.cardLevel);
  mergeCardsPanel->UpdateMergeResultCardLevel(mergeResultCard->cardLevel);
  // With no slot left, the other cards turn None and the panel ignores taps on them until a
  // removal reopens the matching ones.
  if (AreSlotsFull()) mergeCardsPanel->UpdateUnselectedCards(MergeCardState::None);
}

void MergeController::DeselectCard(const std::string& key) {
  const auto holdsIt = [&key](const Slot& slot) { return slot && slot->key == key; };
  if (holdsIt(mergeMainCard)) {
    RemoveMainMergeCard();
  } else if (const auto slot = std::ranges::find_if(mergeExtraCards, holdsIt);
             slot != mergeExtraCards.end()) {
    RemoveExtraMergeCard(*slot);
  }
}

// The extras were chosen to match the main card, so they leave with it, and the whole grid can be
// picked from again.
void MergeController::RemoveMainMergeCard() {
  mergeMainCard.reset();
  mergeResultCard.reset();
  mergeExtraCards = {};
  mergeCardsPanel->ClearSlots();
  mergeCardsPanel->UpdateAllCards(MergeCardState::Available);
  OnUnitCardInserted.Raise();
}

void MergeController::RemoveExtraMergeCard(Slot& slot) {
  // The copy is needed because the slot is emptied before the panel is told which card left.
  const CardSavedInfo card = *std::exchange(slot, std::nullopt);
  mergeCardsPanel->SetCardState(card, MergeCardState::Available);
  mergeCardsPanel->UpdateSuitableCards(card);
  mergeCardsPanel->RemoveExtraMergeCard(card);
  OnUnitCardInserted.Raise();
}

bool MergeController::AreSlotsFull() const {
  return mergeMainCard && std::ranges::all_of(mergeExtraCards, &Slot::has_value);
}

void MergeController::Merge() {
  if (!AreSlotsFull()) return;
  // A copy, because `RemoveMainMergeCard` resets the slot before `OnCardsMerged` is raised with
  // this card.
  const CardSavedInfo mainCard = *mergeMainCard;
  std::vector<CardSavedInfo> cards;
  for (const Slot& slot : mergeExtraCards) cards.push_back(*slot);
  cards.push_back(mainCard);
  // Valuing may throw, so it comes before any change.
  const Refund refund = RefundFor(cards);
  const CardSavedInfo result = ResultOf(cards);

  // Consuming must come before adding: the result carries the main card's key, so a later removal
  // by that key could hit the new card.
  for (const CardSavedInfo& card : cards) Consume(card);
  UnitCardsStorage::AddUnitCard(std::make_shared<CardSavedInfo>(result), /*save=*/true, ANALYTIC_PLACE);
  TrackMerge(result, cards);
  UnitCardsStorage::AddUpgradeCards(result.characterType, refund.upgradeCards, ANALYTIC_PLACE);
  CurrencyManager::AddCurrency(CurrencyType::Money, refund.money, AddingType::PrefsAndUi, ANALYTIC_PLACE);

  mergeCardsPanel->AddUnitCard(result);
  ShowSuccess(result, refund);
  // Coming after `AddUnitCard`, this also makes the result's own grid card Available, if it got
  // one.
  RemoveMainMergeCard();
  OnCardsMerged.Raise(mainCard);
}

// With levels 3, 7 and 5, the 7 lives on in the result, and the 3 and the 5 are converted into
// upgrade cards and money.
MergeController::Refund MergeController::RefundFor(const std::vector<CardSavedInfo>& cards) {
  const CardSavedInfo& kept = HighestOf(cards);
  Refund refund;
  for (const CardSavedInfo& card : cards) {
    // Compared by address, not by level: of two cards that share the highest level, one is still
    // refunded.
    if (&card == &kept) continue;
    const SprayUnitCard worth = SprayUtility::Convert(card);
    refund.upgradeCards = SaturatingAdd(refund.upgradeCards, worth.upgradeCardsNeeded);
    refund.money = SaturatingAdd(refund.money, worth.upgradePrice);
  }
  return refund;
}

CardSavedInfo MergeController::ResultOf(const std::vector<CardSavedInfo>& cards) const {
  CardSavedInfo result = *mergeResultCard;
  // Worked out from the cards being consumed, not taken from the preview.
  result.cardLevel = HighestOf(cards).cardLevel;
  const auto equipped = std::ranges::find_if(cards, &CardSavedInfo::isEquipped);
  // An equipped main card keeps its own place, since the result was copied from it. Otherwise the
  // first equipped extra hands its place on.
  if (!result.isEquipped && equipped != cards.end()) {
    result.isEquipped = true;
    result.fieldPlaceIndex = equipped->fieldPlaceIndex;
  }
  return result;
}

void MergeController::Consume(const CardSavedInfo& card) {
  // Raised before the removal, so that listeners are told while the card is still in storage and
  // in the grid.
  if (card.isEquipped) OnMergedUnitUnequipped.Raise(card);
  UnitCardsStorage::RemoveCardSavedInfo(card.key, /*save=*/true, ANALYTIC_PLACE);
  mergeCardsPanel->RemoveUnitCard(card.key);
}

void MergeController::ShowSuccess(const CardSavedInfo& result, Refund refund) {
  auto info = std::make_shared<MergeSuccessWindowInfo>();
  info->card = result;
  info->spryingMoneyCount = refund.money;
  info->spryingCardsCount = refund.upgradeCards;
  WindowManager::Instance().ShowWindow(WindowType::SuccessMerge, std::move(info));
}

}  // namespace game
