#pragma once

// The badges that lead to the Towers tab.

#include "meta/badges/NotificationState.h"

namespace game {

class TowersMenuWindow;

/// Base of those kinds. It marks the card of each open tower that the kind finds something for.
class TowerNotificationState : public NotificationState {
 public:
  using NotificationState::NotificationState;

 protected:
  virtual bool IsAvailable(TowerUnitType tower) const = 0;
  /// What else to mark while such a tower is selected.
  virtual Elements FindButtons(const TowersMenuWindow& /*window*/, TowerUnitType /*tower*/) const {
    return {};
  }

 private:
  bool IsAnyAvailable() const final;
  Elements FindElements() final;
  bool IsDue(TowerUnitType tower) const;
};

/// A tower whose card has never been tapped.
class TowerOpenNotificationState final : public TowerNotificationState {
 public:
  TowerOpenNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAvailable(TowerUnitType tower) const override;
  void ListenToCards();
};

/// A tower with an empty slot, and a spare skill that it can take.
class TowerAbilityNotificationState final : public TowerNotificationState {
 public:
  TowerAbilityNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAvailable(TowerUnitType tower) const override;
  Elements FindButtons(const TowersMenuWindow& window, TowerUnitType tower) const override;
};

/// A tower whose next level can be paid for.
class TowerUpgradeNotificationState final : public TowerNotificationState {
 public:
  TowerUpgradeNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAvailable(TowerUnitType tower) const override;
  Elements FindButtons(const TowersMenuWindow& window, TowerUnitType tower) const override;
};

}  // namespace game
