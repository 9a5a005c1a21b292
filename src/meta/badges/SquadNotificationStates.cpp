/*
 * Finds what to mark in the squad tab for upgrades, new cards and merges. The tab's badge is
 * judged without the window, while the marks inside need it. Upgrades and merges are worked out
 * afresh at each update. New cards keep state: storage events maintain `unseenKeys` and `hasNews`,
 * `ChooseCardToMark` picks one key when the tab changes, and the handlers set in `WhenPlaced`
 * forget the key once its badge is seen, and the mark once the card is clicked.
 */
#include "meta/badges/SquadNotificationStates.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/UnitCard.h"
#include "menu/merge/MergeCardsPanel.h"
#include "menu/merge/MergeUtility.h"
#include "menu/squad/SquadMenuController.h"
#include "menu/squad/SquadMenuWindow.h"
#include "meta/badges/AlertElement.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

bool CanBeMerged(const ISprayable& card) {
  const auto isFellow = [&card](const CardPtr& other) {
    return other->characterType == card.CharacterType() && other->cardRarity == card.Rarity();
  };
  // A stored card counts itself among its fellows, so it needs one fewer other card than
  // `CARDS_COUNT_FOR_MERGE`. Equipped cards count too.
  return MergeUtility::CanGainRarity(card.CharacterType(), card.Rarity()) &&
         std::ranges::count_if(UnitCardsStorage::UnitsCards(), isFellow) >=
             MergeController::CARDS_COUNT_FOR_MERGE;
}

}  // namespace

SquadNotificationState::SquadNotificationState(const NotificationInfo& info,
                                               const SharedNotificationInfo& sharedInfo)
    : NotificationState(info, sharedInfo) {
  Watch(UnitCardsStorage::OnUnitCardAdded);
  Watch(UnitCardsStorage::OnUnitCardRemoved);
  Watch(Tab<SquadMenuController>().OnCardPlaced);
  Watch(Tab<SquadMenuController>().MergeController().OnMergeClosed);
}

CardsPanel* SquadNotificationState::Panel() const {
  const SquadMenuWindow* window = Tab<SquadMenuController>().SquadMenuWindow();
  // Null without a squad window, in which case the kinds that ask for the panel find nothing to
  // mark.
  return window ? &window->CardsPanel() : nullptr;
}

// ---- Upgrades

SquadUpgradeNotificationState::SquadUpgradeNotificationState(const SquadUpgradeNotificationInfo& info,
                                                             const SharedNotificationInfo& sharedInfo)
    : SquadNotificationState(info, sharedInfo), upgradeCurrency(info.upgradeCurrency) {
  Watch(CurrencyManager::OnCurrencyPrefsValueChanged);
  Watch(UnitCardsStorage::OnUpgradeCardsValueChanged);
}

bool SquadUpgradeNotificationState::IsAvailable(const CardSavedInfo& card) const {
  const CharacterType kind = card.characterType;
  // The maximum is ruled out first, because the cost is looked up for the level after this one: a
  // card at level 4 is judged by the entry for level 5.
  if (!card.isEquipped || CardsUpgradeSequence::IsReachedMaxLevel(kind, card.cardLevel)) return false;
  const CardUpgradeInfo next =
      CardsUpgradeSequence::GetCardInfoUpgrade(kind, card.cardLevel + 1).cardUpgradeInfo;
  return UnitCardsStorage::GetUpgradesCardByType(kind) >= next.upgradeCardsNeeded &&
         CurrencyManager::HasCurrencyValue({upgradeCurrency, next.price});
}

bool SquadUpgradeNotificationState::IsAnyAvailable() const {
  return std::ranges::any_of(UnitCardsStorage::UnitsCards(),
                             [this](const CardPtr& card) { return IsAvailable(*card); });
}

NotificationState::Elements SquadUpgradeNotificationState::FindElements() {
  CardsPanel* panel = Panel();
  if (!panel) return {};
  // The panel belongs to a window that comes and goes, so its event is watched here rather than in
  // the constructor.
  Watch(panel->OnUnitCardEquippedClicked);
  Elements cards;
  for (const CardPtr& stored : UnitCardsStorage::UnitsCards()) {
    const UnitCard* card = panel->FindCard(stored->key);
    // Whether an upgrade is due is read from the stored card. The panel only supplies the object
    // to mark, and may have none for this card.
    if (card && IsAvailable(*stored)) cards.emplace_back(card->MainImage().Object());
  }
  return cards;
}

// ---- New cards

SquadPurchaseNotificationState::SquadPurchaseNotificationState(const NotificationInfo& info,
                                                               const SharedNotificationInfo& sharedInfo)
    : SquadNotificationState(info, sharedInfo) {
  // The base class already watches this event, but only to mark itself stale. Since the update
  // waits until after the frame, it sees the new key whichever handler runs first.
  UnitCardsStorage::OnUnitCardAdded.Subscribe(this, [this](const CardPtr& card) {
    unseenKeys.push_back(card->key);
    hasNews = true;
  });
  UnitCardsStorage::OnUnitCardRemoved.Subscribe(
      this, [this](const CardPtr& card) { std::erase(unseenKeys, card->key); });
  sharedInfo.mainMenuManager->OnMenuPartChanged.Subscribe(this,
                                                          &SquadPurchaseNotificationState::ChooseCardToMark);
}

void SquadPurchaseNotificationState::ChooseCardToMark() {
  // Keys stand in order of arrival, so the oldest unseen card is chosen. Choosing only when the
  // tab changes keeps the mark from jumping to another card as keys come and go.
  markedKey = Panel() && !unseenKeys.empty() ? unseenKeys.front() : "";
}

bool SquadPurchaseNotificationState::IsAnyAvailable() const {
  // Cards that are no longer stored, or that have been equipped already, are not news.
  return hasNews && std::ranges::any_of(unseenKeys, [](const std::string& key) {
           const CardPtr card = UnitCardsStorage::GetCardSavedInfo(key);
           return card && !card->isEquipped;
         });
}

NotificationState::Elements SquadPurchaseNotificationState::FindElements() {
  const UnitCard* card = Panel() ? Panel()->FindCard(markedKey) : nullptr;
  return card ? Elements{card->MainImage().Object()} : Elements{};
}

void SquadPurchaseNotificationState::WhenPlaced(AlertElement& alert) {
  // The base class calls this in the same update in which `FindElements` returned the card, so
  // both the panel and the card can be used without a check.
  alert.SetBounds(Panel()->ScrollRect().Viewport());
  // The key is copied, because `markedKey` may have changed by the time the badge scrolls into
  // view. `markedKey` itself is left alone, so the mark on the card outlasts being seen.
  alert.OnAlertBecomeVisible.Subscribe(this, [this, key = markedKey] {
    std::erase(unseenKeys, key);
    // Takes the badge off the tab until another card is added, even if more keys are unseen. Those
    // keep their place and are marked on later visits.
    hasNews = false;
    MarkStale();
  });
  // A click drops the mark at once, without waiting for the next change of tab.
  Panel()->FindCard(markedKey)->OnMainButtonClicked.Subscribe(this, [this] {
    markedKey.clear();
    MarkStale();
  });
}

// ---- Merges

SquadMergeNotificationState::SquadMergeNotificationState(const NotificationInfo& info,
                                                         const SharedNotificationInfo& sharedInfo)
    : SquadNotificationState(info, sharedInfo) {
  MergeController& merging = Tab<SquadMenuController>().MergeController();
  Watch(merging.OnMergeOpened);
  Watch(merging.OnUnitCardInserted);
  Watch(merging.OnCardsMerged);
}

bool SquadMergeNotificationState::IsAnyAvailable() const {
  return std::ranges::any_of(UnitCardsStorage::UnitsCards(),
                             [](const CardPtr& card) { return CanBeMerged(*card); });
}

NotificationState::Elements SquadMergeNotificationState::FindElements() {
  auto& squad = Tab<SquadMenuController>();
  // The merge button is marked only if some stored cards can be merged, and without that no single
  // card could qualify either.
  if (!squad.SquadMenuWindow() || !IsAnyAvailable()) return {};

  Elements elements{squad.SquadMenuWindow()->MergeButton().Object()};
  if (const MergeCardsPanel* panel = squad.MergeController().MergeCardsPanel()) {
    for (const Ref<MergeUnitCard>& card : panel->MergeUnitCards()) {
      // The state tells how the card stands in the merge panel, and `CanBeMerged` whether the
      // storage holds enough of its kind. Both have to hold.
      if (card->CardState() == MergeCardState::Available && CanBeMerged(*card))
        elements.emplace_back(card->Object());
    }
  }
  return elements;
}

}  // namespace game
