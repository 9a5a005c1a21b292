/*
 * Keeps the list of unit cards, split between a grid for the squad and one for the reserve, and
 * makes the pop-ups that open from it. Cards report taps by events, and the panel passes these on
 * for others to act on. Whatever changes the cards or who is equipped ends in RebuildPanel, which
 * sets parents, columns, locks and order anew from unitCards. At most one card, lastClickedCard,
 * is tracked as having its buttons open; opening another, showing card details or scrolling far
 * enough by hand closes them.
 */
#include "menu/cards/CardsPanel.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "foundation/core/Extensions.h"
#include "menu/cards/CardInfoPopup.h"
#include "menu/cards/SprayingInfoPopUp.h"
#include "menu/cards/UnitCard.h"
#include "shell/cards/UnitCardsStorage.h"

namespace game {
namespace {

// Evens out tiny movements: 0.512 and 0.508 both become 0.51, so the step between them counts as
// none.
float InHundredths(float value) { return std::round(value * 100) / 100; }

}  // namespace

STEELHOLD_REGISTER(CardsPanel)

void CardsPanel::Initialize() {
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) CreateCard(*card);
  // One rebuild serves the whole batch, which is why CreateCard does not rebuild by itself.
  RebuildPanel();
  scrollRect->SetVerticalPosition(1);

  // Subscribed after the first positioning, so that HandleScroll does not take it for a scroll by
  // the player.
  scrollRect->OnValueChanged.Subscribe(this, &CardsPanel::HandleScroll);
  UnitCardsStorage::OnUpgradeCardsValueChanged.Subscribe(this, &CardsPanel::ChangeCardsProgress);
  UnitCardsStorage::OnUnitCardAdded.Subscribe(this, [this](const CardPtr& card) { AddUnitCard(*card); });
}

UnitCard* CardsPanel::FindCard(std::string_view key) const {
  const auto found = std::ranges::find(unitCards, key, &UnitCard::SavedCardKey);
  return found == unitCards.end() ? nullptr : found->Get();
}

int CardsPanel::EquippedCount() const {
  return static_cast<int>(std::ranges::count_if(unitCards, &UnitCard::IsEquipped));
}

UnitCard* CardsPanel::AddUnitCard(const CardSavedInfo& cardSavedInfo) {
  UnitCard* card = CreateCard(cardSavedInfo);
  RebuildPanel();
  scrollRect->SetVerticalPosition(1);
  return card;
}

UnitCard* CardsPanel::CreateCard(const CardSavedInfo& cardSavedInfo) {
  // A saved card without its common data gets no object, and callers receive null.
  if (!cardSavedInfo.CommonUnitCardData()) return nullptr;
  UnitCard& card = Instantiate(*unitCardPrefab, unequippedCardsContainer->Object());
  card.Object().SetName(cardSavedInfo.key);
  card.Initialize(cardSavedInfo);
  card.OnMainButtonClicked.Subscribe(this, &CardsPanel::HandleCardTap);
  card.OnInfoUpgradeButtonClicked.Subscribe(this, &CardsPanel::ShowCardInfo);
  card.OnEquipped.Subscribe(this, &CardsPanel::RebuildPanel);
  card.OnEquipButtonClicked.Subscribe(this, [this](UnitCard& tapped, bool isEquipped) {
    // The buttons close before the event goes out, so listeners find no card open. The grids
    // change later, when the card raises OnEquipped.
    HideClickedCard();
    OnUnitCardEquippedClicked.Raise(tapped, isEquipped);
  });
  unitCards.emplace_back(card);
  return &card;
}

void CardsPanel::RemoveUnitCard(UnitCard& unitCard) {
  // Taken off the list before the rebuild, which would otherwise still count, sort and place the
  // card.
  std::erase(unitCards, Ref(unitCard));
  Extensions::Discard(Ref(unitCard));
  RebuildPanel();
}

void CardsPanel::ChangeCardsProgress(CharacterType characterType, int count) {
  // Goes through a copy, as a listener to OnUnitCardUpgraded may add or remove cards and so
  // invalidate iterators into unitCards.
  for (const auto& card : std::vector(unitCards)) {
    if (card->CharacterType() != characterType) continue;
    card->ChangeCardsAmount(count);
    OnUnitCardUpgraded.Raise(*card);
  }
}

void CardsPanel::RebuildPanel() {
  for (const auto& card : unitCards) {
    SceneObject& grid = (card->IsEquipped() ? equippedCardsContainer : unequippedCardsContainer)->Object();
    if (card->Object().Parent() != &grid) card->Object().SetParent(&grid, Keep::LocalPose);
  }
  const int inSquad = EquippedCount();
  const int inReserve = static_cast<int>(unitCards.size()) - inSquad;
  // A grid is as wide as its cards up to the limit: were that 4, then 2 cards would give 2 columns
  // and 9 would give 4.
  equippedCardsContainer->columns = std::min(inSquad, MAX_GRID_ROWS_COUNT);
  unequippedCardsContainer->columns = std::min(inReserve, MAX_GRID_ROWS_COUNT);
  fakeCard->SetActive(inReserve == 0);

  TryLockCardEquipButton();
  SortCardsByDescending();
  // Comes last, since the layout depends on the parents, columns and order set above.
  LayoutRule::Rebuild(scrollRect->Object());
}

void CardsPanel::SortCardsByDescending() {
  std::vector sorted = unitCards;
  std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return IsListedBefore(*a, *b); });
  // Sending each card to the end in turn leaves each grid in sorted order. The sort works on a
  // copy, so unitCards keeps its own order, and being stable it leaves equal cards as they were in
  // that list.
  for (const auto& card : sorted) card->Object().SetAsLastSibling();
}

void CardsPanel::TryLockCardEquipButton() {
  // The last card in the squad cannot be taken out, which would leave the squad empty. Each
  // rebuild works this out again, so the lock goes once a second card joins.
  const bool isSquadOfOne = EquippedCount() == 1;
  for (const auto& card : unitCards) {
    if (isSquadOfOne && card->IsEquipped()) {
      card->LockEquipButton();
    } else {
      card->UnlockEquipButton();
    }
  }
}

void CardsPanel::OpenCard(UnitCard& unitCard) {
  if (lastClickedCard.Get() != &unitCard) HideClickedCard();
  if (!unitCard.IsButtonsShowed()) unitCard.ShowButtons();
  lastClickedCard = unitCard;
  ScrollToCard(unitCard);
}

void CardsPanel::HideClickedCard() {
  // Cleared before the buttons are hidden, so a call that comes back here meanwhile finds nothing
  // to hide.
  if (const Ref<UnitCard> open = std::exchange(lastClickedCard, {})) open->HideButtons();
}

void CardsPanel::HandleCardTap(UnitCard& unitCard, bool isShowed) {
  if (isShowed) {
    OpenCard(unitCard);
  } else {
    // The card has already put its buttons away, so it is merely forgotten, and the event below
    // carries null.
    lastClickedCard = {};
    ScrollToCard(unitCard);
  }
  OnUnitCardMainButtonClicked.Raise(lastClickedCard.Get(), isShowed);
}

void CardsPanel::ScrollToCard(UnitCard& unitCard, Callback<> callback) {
  RectTransform& content = scrollRect->ContentRect();
  const float start = content.AnchoredPosition().y;
  const float travel = std::max(0.f, content.Height() - scrollRect->Viewport().Height());
  const float cardHeightInView = scrollRect->Object().ToLocalPoint(unitCard.Object().Position()).y;
  // Moves the content until the card is level with the scroll view's own origin, within the range
  // it can scroll. From 100, a card at -250 gives 350. With content of 1000 in a viewport of 600
  // the limit is 400, so a card at -450 stops there rather than at 550.
  const float end = std::clamp(start - cardHeightInView, 0.f, travel);

  scrollRect->StopMovement();
  // The panel's own scrolling must not close the card it is moving to. The pending timer is killed
  // as well, since one left from an earlier scroll could switch the hiding back on midway.
  needHideCardOnScroll = false;
  enableNeedHideCardOnScrollTween.Kill();
  scrollTween.Kill();
  // The time follows the distance, so the average speed is the same for near and far cards: 250
  // units at 1000 a second take a quarter of a second.
  scrollTween = MoveAnchoredTo(content, Axis::Y, end, std::abs(end - start) / scrollOnCardSelectedSpeed);
  scrollTween.SetEase(scrollOnCardSelectedCurve).OnComplete(this, [this, callback] {
    enableNeedHideCardOnScrollTween = After(DELAY_TO_ENABLE_HIDE_CARD_ON_SCROLL, this, [this] {
                                        needHideCardOnScroll = true;
                                      }).OnRealTime();
    callback();
  });
}

void CardsPanel::SetShouldBlockScroll(bool shouldBlock) { scrollRect->SetEnabled(!shouldBlock); }

void CardsPanel::HandleScroll(Vec2 position) {
  if (!needHideCardOnScroll) return;
  // Measured from the last position handled here, not from where the drag began.
  const float change = InHundredths(position.y) - InHundredths(lastDragValue.y);
  if (std::abs(change) >= MIN_SCROLL_VALUE_TO_HIDE_CARD) HideClickedCard();
  lastDragValue = position;
}

void CardsPanel::ShowCardInfo(UnitCard& unitCard) {
  HideClickedCard();
  cardsPopup = Instantiate(*cardInfoPopupPrefab, *popupsParent);
  // Must come before Show, as the pop-up has no card to present until then.
  cardsPopup->Initialize(unitCard);
  cardsPopup->Show();
}

SprayingInfoPopUp& CardsPanel::CreateSprayingInfoPopup(const SprayUnitCard& unitCard) {
  sprayingInfoPopUp = Instantiate(*sprayingInfoPopupPrefab, *popupsParent);
  sprayingInfoPopUp->Initialize(unitCard);
  sprayingInfoPopUp->Show();
  return *sprayingInfoPopUp;
}

}  // namespace game
