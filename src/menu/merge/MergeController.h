#pragma once

#include <array>

#include "shell/cards/CardSavedInfo.h"

namespace game {

class MergeCardsPanel;
class MergeWindow;

/// Turns three cards of one kind and rarity into one of the next rarity. That card has the highest of their
/// levels and the main card's key, and the other two are paid back. The squad screen owns it. It holds copies
/// of the chosen cards, and changes nothing if they cannot be valued.
class MergeController : public Tracked {
 public:
  static constexpr int CARDS_COUNT_FOR_MERGE = 3;

  Event<> OnMergeOpened;
  /// The window's close button was tapped. The listener calls `Close`.
  Event<> OnMergeClosed;
  /// After every tap that fills or empties a slot, or might have.
  Event<> OnUnitCardInserted;
  /// For each equipped card that a merge consumes, before it leaves the store.
  Event<const CardSavedInfo&> OnMergedUnitUnequipped;
  /// At the very end of a merge, with the main card as it was before.
  Event<const CardSavedInfo&> OnCardsMerged;

  void Open();
  void Close();
  /// Null while it is closed.
  game::MergeCardsPanel* MergeCardsPanel() const { return mergeCardsPanel.Get(); }

 private:
  using Slot = std::optional<CardSavedInfo>;

  struct Refund {
    int upgradeCards = 0;
    int money = 0;
  };

  void SelectCard(const CardSavedInfo& card);
  void AddMainMergeCard(const CardSavedInfo& card);
  void AddExtraMergeCard(const CardSavedInfo& card);
  void DeselectCard(const std::string& key);
  void RemoveMainMergeCard();
  void RemoveExtraMergeCard(Slot& slot);
  bool AreSlotsFull() const;

  void Merge();
  /// For all but the first card of the highest level.
  static Refund RefundFor(const std::vector<CardSavedInfo>& cards);
  CardSavedInfo ResultOf(const std::vector<CardSavedInfo>& cards) const;
  void Consume(const CardSavedInfo& card);
  static void ShowSuccess(const CardSavedInfo& result, Refund refund);

  Ref<MergeWindow> mergeWindow;
  Ref<game::MergeCardsPanel> mergeCardsPanel;
  /// Its level only grows while cards are added and removed. The merge works the real one out anew.
  Slot mergeResultCard;
  Slot mergeMainCard;
  std::array<Slot, CARDS_COUNT_FOR_MERGE - 1> mergeExtraCards;
};

}  // namespace game
