#pragma once

#include <optional>

#include "foundation/core/Singleton.h"
#include "shell/data/GameTypes.h"

namespace game {

class BaseUnit;
class CollectResourceNotification;
class DamageInGameNotificationItem;
class IResourceCollector;

/// The numbers that float up from units during a level: damage taken, and resources collected. All come from
/// the pool. Without its templates, as outside a level, it shows nothing.
class UiNotifications : public Singleton<UiNotifications> {
 public:
  /// Canvas units between the notes of one collector.
  static constexpr float Y_DISTANCE_BETWEEN_NOTIFICATIONS = 70;

  /// A critical hit has a look of its own and ignores the colour.
  void ShowDamageNotificationForUnit(BaseUnit& damagedUnit, int damage, bool isCritical,
                                     std::optional<Color> notificationColor);
  /// Adds to the collector's note of that currency, if one is still there. The collector's notification
  /// parent has to be a world canvas, such as hud/UnitCanvas.
  void ShowCollectResourceNotification(IResourceCollector& unit, CurrencyType resourceType, int amount);

  /// Hides the collectors' notes, and makes nothing new until it is continued.
  void StopAllNotifications();
  void ContinueAllNotifications();

 private:
  using Notes = std::vector<Ref<CollectResourceNotification>>;

  void RemoveNotificationItem(Ref<IResourceCollector> unit, CurrencyType resourceType);
  void SetRunning(bool isRunning);

  Ref<DamageInGameNotificationItem> damageItemPrefab;
  Ref<DamageInGameNotificationItem> critDamageItemPrefab;
  Ref<CollectResourceNotification> collectResourcePrefab;

  bool canSpawn = true;
  /// Each list is in the order of its stack, from the bottom.
  OrderedMap<Ref<IResourceCollector>, Notes> collectResourceNotificationsByUnit;

  STEELHOLD_FIELDS(UiNotifications, Singleton, damageItemPrefab, critDamageItemPrefab, collectResourcePrefab)
};

}  // namespace game
