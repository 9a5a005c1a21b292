#pragma once

#include <optional>

#include "foundation/core/Singleton.h"

namespace game {

class BaseUnit;

/// The numbers that float up from units during a level.
class UiNotifications : public Singleton<UiNotifications> {
 public:
  /// A critical hit has a look of its own and ignores the colour.
  void ShowDamageNotificationForUnit(BaseUnit& damagedUnit, int damage, bool isCritical,
                                     std::optional<Color> notificationColor);

  STEELHOLD_FIELDS(UiNotifications, Singleton)
};

}  // namespace game
