#pragma once

#include "foundation/core/Singleton.h"
#include "meta/badges/NotificationState.h"

namespace game {

/// The owner of the menu's badges. It makes a provider for each kind and lets them catch up once a frame. The
/// badges of one element form a queue, of which only the head is shown.
class MenuNotificationsController : public Singleton<MenuNotificationsController> {
 public:
  /// Once, when the tab bar is up. The menu needs all four tabs.
  void Initialize();

  /// A new badge under `parent`, for the caller to style and place. A `High` one takes the head unless that
  /// has a greater order, a `Medium` one goes behind the head, and a `Low` one last.
  AlertElement& CreateAlert(NotificationPriority priority, int order, SceneObject& parent);
  /// Destroys it, and shows the next one of its element.
  void ReleaseAlert(AlertElement& alert);

 protected:
  void Validate(Validator& validator) const override;
  void AfterFrame() override;

 private:
  struct QueuedAlert {
    Ref<AlertElement> alert;
    NotificationPriority priority;
    int order;
  };
  using Queue = std::vector<QueuedAlert>;

  template <class State>
  void Add(const auto& info) {
    notifications.push_back(std::make_unique<State>(info, sharedNotificationInfo));
  }
  static void Enqueue(Queue& queue, const QueuedAlert& entry);
  /// Forgets the badges that have gone, and shows only the head of each queue.
  void SettleQueues();

  SharedNotificationInfo sharedNotificationInfo;
  NotificationInfo gameTasksNotificationInfo;
  ShopPackageNotificationInfo shopPurchaseNotificationInfo;
  ShopPackageNotificationInfo shopGiftNotificationInfo;
  ShopPackageNotificationInfo shopAdsNotificationInfo;
  ShopFreeRewardTicketNotificationInfo shopFreeRewardTicketNotificationInfo;
  SquadUpgradeNotificationInfo squadUpgradeNotificationInfo;
  NotificationInfo squadPurchaseNotificationInfo;
  NotificationInfo squadMergeNotificationInfo;
  NotificationInfo towerOpenNotificationInfo;
  NotificationInfo towerAbilityNotificationInfo;
  NotificationInfo towerUpgradeNotificationInfo;

  OrderedMap<Ref<SceneObject>, Queue> queuedAlerts;
  std::vector<std::unique_ptr<NotificationState>> notifications;

  STEELHOLD_FIELDS(MenuNotificationsController, Singleton, sharedNotificationInfo, gameTasksNotificationInfo,
                   shopPurchaseNotificationInfo, shopGiftNotificationInfo, shopAdsNotificationInfo,
                   shopFreeRewardTicketNotificationInfo, squadUpgradeNotificationInfo,
                   squadPurchaseNotificationInfo, squadMergeNotificationInfo, towerOpenNotificationInfo,
                   towerAbilityNotificationInfo, towerUpgradeNotificationInfo)
};

}  // namespace game
