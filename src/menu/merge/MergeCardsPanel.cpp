/*
 * Builds the card widgets of the merge grid and slots, and turns taps on them into events.
 * `mergeUnitCards` keeps the grid's widgets in the order of adding, while the sorted order exists
 * only among the scene's siblings. A chosen card has two widgets, one in the grid marked Selected
 * and one in a slot, tied together by the card's key. The listener answers a tap through the state
 * and slot methods, and `CheckMergeButton` follows what the slots hold.
 */
#include "menu/merge/MergeCardsPanel.h"

#include "combat/skills/BaseSkillSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "foundation/core/Extensions.h"
#include "menu/cards/UnitCard.h"
#include "menu/merge/MergeController.h"
#include "menu/merge/MergeUtility.h"
#include "shell/cards/UnitCardsStorage.h"

namespace game {
namespace {

// Discards the widget before dropping its entry, because erasing first would lose the reference to
// it. A key that isn't there changes nothing.
void DiscardFrom(std::vector<Ref<MergeUnitCard>>& cards, std::string_view key) {
  const auto found = std::ranges::find(cards, key, &MergeUnitCard::SavedCardKey);
  if (found == cards.end()) return;
  Extensions::Discard(*found);
  cards.erase(found);
}

bool IsOf(const MergeUnitCard& card, CharacterType kind, RarityType rarity) {
  return card.CharacterType() == kind && card.Rarity() == rarity;
}

}  // namespace

STEELHOLD_REGISTER(MergeSkillInfoPanel)
STEELHOLD_REGISTER(MergeCardsPanel)

void MergeSkillInfoPanel::ShowSkillOf(const CardSavedInfo& card) {
  const BaseSkillSettings* skill = MergeUtility::GetSkill(card.characterType, card.cardRarity);
  if (!skill) {
    Hide();
    return;
  }
  abilityNameText->SetText(skill->CommonAbilityData().Name());
  abilityDescriptionText->SetText(skill->DescriptionText());
  abilityIcon->SetSprite(skill->CommonAbilityData().icon);
  BaseAnimationExtensions::Show(showHideAnimation);
}

void MergeSkillInfoPanel::Hide() { BaseAnimationExtensions::Hide(showHideAnimation); }

void MergeCardsPanel::WhenCreated() {
  mergeButton->OnClick.Subscribe(this, [this] { OnMergeButtonClicked.Raise(); });
}

void MergeCardsPanel::Initialize() {
  // All cards are created before a single arranging, where `AddUnitCard` arranges after each one.
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) CreateUnitCard(*card);
  ArrangeGrid();
  CheckMergeButton();
}

void MergeCardsPanel::AddUnitCard(const CardSavedInfo& card) {
  CreateUnitCard(card);
  ArrangeGrid();
}

void MergeCardsPanel::CreateUnitCard(const CardSavedInfo& card) {
  // A card that can't gain a rarity gets no widget, so it can't be picked for a merge.
  if (!MergeUtility::CanGainRarity(card.characterType, card.cardRarity)) return;
  MergeUnitCard& widget = CreateMergeCard(card, unequippedCardsContainer->Object());
  widget.Object().SetName(card.key);
  widget.OnMainButtonClicked.Subscribe(this, &MergeCardsPanel::PanelUnitCardClicked);
  mergeUnitCards.emplace_back(widget);
}

MergeUnitCard& MergeCardsPanel::CreateMergeCard(const CardSavedInfo& card, SceneObject& parent) {
  MergeUnitCard& widget = Instantiate(*unitCardPrefab, parent);
  widget.Initialize(card);
  return widget;
}

MergeUnitCard& MergeCardsPanel::CreateChosenCard(const CardSavedInfo& card, SceneObject& slot) {
  MergeUnitCard& widget = CreateMergeCard(card, slot);
  // The key is captured by value, as `card` may be gone when the tap comes.
  widget.OnMainButtonClicked.Subscribe(this, [this, key = card.key] { OnUnitCardDeselected.Raise(key); });
  return widget;
}

// Leaves the grid's columns and order as they are. In a merge, the `AddUnitCard` that follows
// arranges them, even if the result itself gets no widget.
void MergeCardsPanel::RemoveUnitCard(std::string_view cardKey) { DiscardFrom(mergeUnitCards, cardKey); }

// The widget's state decides what a tap means: Selected asks to deselect, Available asks to
// select, and another state is ignored, as is a card that storage no longer has.
void MergeCardsPanel::PanelUnitCardClicked(MergeUnitCard& card) {
  const CardPtr stored = UnitCardsStorage::GetCardSavedInfo(card.SavedCardKey());
  if (!stored) return;
  if (card.CardState() == MergeCardState::Selected) {
    OnUnitCardDeselected.Raise(stored->key);
  } else if (card.CardState() == MergeCardState::Available) {
    OnUnitCardSelected.Raise(*stored);
  }
}

void MergeCardsPanel::ArrangeGrid() {
  // Three cards make three columns, and ten make four.
  unequippedCardsContainer->columns = std::min(static_cast<int>(mergeUnitCards.size()), MAX_GRID_ROWS_COUNT);
  SortCardsByDescending();
  scrollRect->SetVerticalPosition(1);
}

void MergeCardsPanel::SortCardsByDescending() {
  // Sorting a copy leaves `mergeUnitCards` in the order of adding. The partition is stable, so
  // both groups keep their sorted order: if sorting gives A, B, C and only C can be merged, the
  // outcome is C, A, B.
  std::vector sorted = mergeUnitCards;
  std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return IsListedBefore(*a, *b); });
  std::stable_partition(sorted.begin(), sorted.end(), [this](const auto& card) {
    return CheckIfCanBeMerged(card->CharacterType(), card->Rarity());
  });
  // Moving each card to the end in turn puts the siblings in the sorted order.
  for (const auto& card : sorted) card->Object().SetAsLastSibling();
}

bool MergeCardsPanel::CheckIfCanBeMerged(CharacterType kind, RarityType rarity) const {
  return std::ranges::count_if(mergeUnitCards, [&](const auto& card) { return IsOf(*card, kind, rarity); }) >=
         MergeController::CARDS_COUNT_FOR_MERGE;
}

void MergeCardsPanel::SetCardState(const CardSavedInfo& card, MergeCardState state) {
  const auto found = std::ranges::find(mergeUnitCards, card.key, &MergeUnitCard::SavedCardKey);
  if (found != mergeUnitCards.end()) (*found)->SetCardState(state);
}

void MergeCardsPanel::UpdateAllCards(MergeCardState state) {
  for (const auto& card : mergeUnitCards) card->SetCardState(state);
}

void MergeCardsPanel::UpdateUnselectedCards(MergeCardState state) {
  for (const auto& card : mergeUnitCards) {
    if (card->CardState() != MergeCardState::Selected) card->SetCardState(state);
  }
}

// Works in both directions: a matching card that was None becomes Available again, which reopens
// the grid after a slot is freed.
void MergeCardsPanel::UpdateSuitableCards(const CardSavedInfo& cardInfo) {
  for (const auto& card : mergeUnitCards) {
    if (card->CardState() == MergeCardState::Selected) continue;
    const bool isSuitable = IsOf(*card, cardInfo.characterType, cardInfo.cardRarity);
    card->SetCardState(isSuitable ? MergeCardState::Available : MergeCardState::None);
  }
}

void MergeCardsPanel::AddMainMergeCard(const CardSavedInfo& card) {
  mergeMainCard = CreateChosenCard(card, *mainMergeSlot);
}

void MergeCardsPanel::AddExtraMergeCard(int index, const CardSavedInfo& card) {
  if (index < 0 || index >= std::ssize(additionalMergeSlots)) return;
  // Widgets are appended in the order of adding, not by slot index, so removal has to look for the
  // key.
  mergeExtraCards.emplace_back(CreateChosenCard(card, *additionalMergeSlots[index]));
  CheckMergeButton();
}

void MergeCardsPanel::RemoveExtraMergeCard(const CardSavedInfo& card) {
  DiscardFrom(mergeExtraCards, card.key);
  CheckMergeButton();
}

void MergeCardsPanel::AddMergeResultCard(const CardSavedInfo& card) {
  // Unlike the chosen cards, this widget gets no tap handler here.
  mergeResultCard = CreateMergeCard(card, *mergeResultSlot);
  abilityInfoPanel->ShowSkillOf(card);
}

void MergeCardsPanel::UpdateMergeResultCardLevel(int levelNumber) {
  // Needs a result card, so `AddMergeResultCard` must have run since the last `ClearSlots`.
  mergeResultCard->UpdateCardLevel(levelNumber);
}

void MergeCardsPanel::ClearSlots() {
  // The field is emptied as well as its widget discarded, so that `CheckMergeButton` below finds
  // no main card and hides the button.
  Extensions::Discard(std::exchange(mergeMainCard, {}));
  Extensions::DiscardAll(mergeExtraCards);
  Extensions::Discard(std::exchange(mergeResultCard, {}));
  abilityInfoPanel->Hide();
  CheckMergeButton();
}

void MergeCardsPanel::CheckMergeButton() {
  // With two additional slots, the button needs the main card and two extras.
  if (mergeMainCard && mergeExtraCards.size() == additionalMergeSlots.size()) {
    mergeButton->Show();
    mergeHintAnimation->Hide();
  } else {
    mergeButton->Hide();
    mergeHintAnimation->SetShown(true);
  }
}

}  // namespace game
