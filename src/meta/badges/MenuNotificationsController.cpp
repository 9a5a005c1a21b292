/*
 * Makes the providers, lets them update after each frame, and keeps a queue of badges for each
 * marked object. Providers come back here through `CreateAlert` and `ReleaseAlert`, which both end
 * in `SettleQueues`, the one place that switches badges on. `Initialize` has to wait for the tabs,
 * because constructors of providers look up the controllers of their tabs.
 */
#include "meta/badges/MenuNotificationsController.h"

#include "foundation/core/Extensions.h"
#include "meta/badges/AlertElement.h"
#include "meta/badges/GameTasksNotificationState.h"
#include "meta/badges/ShopNotificationStates.h"
#include "meta/badges/SquadNotificationStates.h"
#include "meta/badges/TowerNotificationStates.h"
#include "meta/tasks/TaskManager.h"

namespace game {

STEELHOLD_REGISTER(MenuNotificationsController)

void MenuNotificationsController::Validate(Validator& validator) const {
  const SharedNotificationInfo& shared = sharedNotificationInfo;
  validator.Require(shared.mainMenuManager && shared.squadTaskManager && shared.alertPrefab,
                    "it needs the menu, its task manager and the template of a badge");
}

void MenuNotificationsController::Initialize() {
  Add<GameTasksNotificationState>(gameTasksNotificationInfo);
  Add<ShopPurchaseNotificationState>(shopPurchaseNotificationInfo);
  Add<ShopGiftNotificationState>(shopGiftNotificationInfo);
  Add<ShopAdsNotificationState>(shopAdsNotificationInfo);
  Add<ShopFreeRewardTicketNotificationState>(shopFreeRewardTicketNotificationInfo);
  Add<SquadUpgradeNotificationState>(squadUpgradeNotificationInfo);
  Add<SquadPurchaseNotificationState>(squadPurchaseNotificationInfo);
  Add<SquadMergeNotificationState>(squadMergeNotificationInfo);
  Add<TowerOpenNotificationState>(towerOpenNotificationInfo);
  Add<TowerAbilityNotificationState>(towerAbilityNotificationInfo);
  Add<TowerUpgradeNotificationState>(towerUpgradeNotificationInfo);
}

void MenuNotificationsController::AfterFrame() {
  for (const auto& notification : notifications) notification->UpdateIfStale();
}

AlertElement& MenuNotificationsController::CreateAlert(NotificationPriority priority, int order,
                                                       SceneObject& parent) {
  AlertElement& alert = Instantiate(*sharedNotificationInfo.alertPrefab, parent);
  alert.Object().SetName("Alert");
  // Off until `SettleQueues` decides. A badge of priority `None` enters no queue and so stays off.
  alert.Object().SetActive(false);
  if (priority != NotificationPriority::None) Enqueue(queuedAlerts[parent], {alert, priority, order});
  SettleQueues();
  return alert;
}

void MenuNotificationsController::Enqueue(Queue& queue, const QueuedAlert& entry) {
  if (queue.empty() || entry.priority == NotificationPriority::Low) return queue.push_back(entry);

  const QueuedAlert& head = queue.front();
  // Against a `High` head of order 5, a `High` entry of order 5 or 7 takes the head, while one of
  // order 3 goes to index 1, in front of those already waiting.
  const bool takesHead = entry.priority == NotificationPriority::High &&
                         (head.priority != NotificationPriority::High || entry.order >= head.order);
  queue.insert(queue.begin() + (takesHead ? 0 : 1), entry);
}

void MenuNotificationsController::ReleaseAlert(AlertElement& alert) {
  Extensions::Discard(Ref(alert));
  SettleQueues();
}

void MenuNotificationsController::SettleQueues() {
  for (auto& [element, queue] : queuedAlerts) {
    // This drops badges that went away with their parent as well as those that `ReleaseAlert` has
    // just discarded. It comes before the next loop, so that a doomed badge cannot count as the
    // head.
    std::erase_if(queue,
                  [](const QueuedAlert& entry) { return !entry.alert || entry.alert->Object().IsDoomed(); });
    // The head is told by its address, so the loop has to take the entries by reference, not by
    // copy.
    for (const QueuedAlert& entry : queue) entry.alert->Object().SetActive(&entry == &queue.front());
  }
  std::erase_if(queuedAlerts.Entries(), [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace game
