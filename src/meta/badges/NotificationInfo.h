#pragma once

// How each kind of badge looks, where it sits, and how it ranks against the others.

#include "engine/ui/Sprite.h"
#include "menu/data/MenuPartType.h"
#include "menu/data/PackageType.h"
#include "shell/data/GameTypes.h"

namespace game {

/// A badge of priority `None` is never shown.
STEELHOLD_ENUM(NotificationPriority, None, Low, Medium, High);

struct NotificationInfo {
  static constexpr int ORDER_RANGE = 100;

  void Validate(Validator& validator) const {
    validator.Require(order >= 0 && order < ORDER_RANGE, "a badge's order must lie in 0..99");
    validator.Require(alertBackgroundSprite, "a badge needs an alertBackgroundSprite");
  }

  /// The tab that it leads to.
  MenuPartType partType = MenuPartType::None;
  NotificationPriority priority = NotificationPriority::None;
  /// Of two `High` badges, that of the greater order shows.
  int order = 0;
  /// The anchor within a button or a card.
  Vec2 anchoredPosition{0.5f, 0.5f};
  // From the centre of the tab's icon, and of a button or a card, as shares of its size.
  Vec2 mainMenuOffset{0.5f, 0.5f};
  Vec2 panelOffset{0.5f, 0.5f};
  /// On a button or a card.
  Vec2 scale{1, 1};
  /// Optional, like the text.
  Ref<Sprite> alertIconSprite;
  /// The badge takes its size.
  Ref<Sprite> alertBackgroundSprite;
  std::string alertText;

  STEELHOLD_RECORD(NotificationInfo, partType, priority, order, anchoredPosition, mainMenuOffset, panelOffset,
                   scale, alertIconSprite, alertBackgroundSprite, alertText)
};

struct ShopPackageNotificationInfo : NotificationInfo {
  /// The packages that it tells of.
  std::vector<PackageType> packageTypes;

  STEELHOLD_DERIVED_RECORD(ShopPackageNotificationInfo, NotificationInfo, packageTypes)
};

struct ShopFreeRewardTicketNotificationInfo : NotificationInfo {
  /// It tells of the daily offers that give one of these.
  std::vector<CurrencyType> giveCurrencyTypes;

  STEELHOLD_DERIVED_RECORD(ShopFreeRewardTicketNotificationInfo, NotificationInfo, giveCurrencyTypes)
};

struct SquadUpgradeNotificationInfo : NotificationInfo {
  CurrencyType upgradeCurrency = CurrencyType::Money;

  STEELHOLD_DERIVED_RECORD(SquadUpgradeNotificationInfo, NotificationInfo, upgradeCurrency)
};

}  // namespace game
