#pragma once

// The badges that lead to the Squad tab.

#include "meta/badges/NotificationState.h"
#include "shell/cards/CardSavedInfo.h"

namespace game {

class CardsPanel;

/// Base of those kinds, all of which look again when the collection changes or the tab's window is made anew.
class SquadNotificationState : public NotificationState {
 public:
  SquadNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 protected:
  /// Null in another tab.
  CardsPanel* Panel() const;
};

/// A card of the squad whose next level can be paid for.
class SquadUpgradeNotificationState final : public SquadNotificationState {
 public:
  SquadUpgradeNotificationState(const SquadUpgradeNotificationInfo& info,
                                const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAnyAvailable() const override;
  Elements FindElements() override;
  bool IsAvailable(const CardSavedInfo& card) const;

  CurrencyType upgradeCurrency;
};

/// Cards that were won during this visit to the menu. Each entry of the tab marks the first that has not been
/// seen, until it is tapped; seeing it also takes the badge off the tab.
class SquadPurchaseNotificationState final : public SquadNotificationState {
 public:
  SquadPurchaseNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAnyAvailable() const override;
  Elements FindElements() override;
  void WhenPlaced(AlertElement& alert) override;
  void ChooseCardToMark();

  std::vector<std::string> unseenKeys;
  /// Empty while no card is marked.
  std::string markedKey;
  bool hasNews = false;
};

/// Three cards of one kind and rarity that can still gain one: the merge button, and in its window those of
/// them that can be chosen.
class SquadMergeNotificationState final : public SquadNotificationState {
 public:
  SquadMergeNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAnyAvailable() const override;
  Elements FindElements() override;
};

}  // namespace game
