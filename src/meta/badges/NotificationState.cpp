/*
 * Keeps the badges of one kind in step with what that kind reports. Events only set a flag, and
 * watched times only set a deadline. `UpdateIfStale` acts on either: it compares the elements now
 * due with those in `alerts`, releases the badges no longer due and creates the missing ones. The
 * tab's badge is kept apart, in `menuButtonAlert`.
 */
#include "meta/badges/NotificationState.h"

#include "engine/ui/Image.h"
#include "menu/main/MainMenuButton.h"
#include "meta/badges/AlertElement.h"
#include "meta/badges/MenuNotificationsController.h"

namespace game {
namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};

// The reference is empty when there was no badge, or when it has already gone with the element it
// sat on.
void Release(const Ref<AlertElement>& alert) {
  if (alert) MenuNotificationsController::Instance().ReleaseAlert(*alert);
}

}  // namespace

NotificationState::NotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo)
    : sharedInfo(sharedInfo), info(info) {
  Watch(sharedInfo.mainMenuManager->OnMenuPartChanged);
}

void NotificationState::WatchClock(DateTime time) {
  // The earliest time wins: after calls with 14:00 and 12:00 the deadline is 12:00.
  // `value_or(time)` covers the first call.
  if (time > WallClock::Now()) staleAt = std::min(time, staleAt.value_or(time));
}

void NotificationState::UpdateIfStale() {
  if (!isStale && !(staleAt && WallClock::Now() >= *staleAt)) return;
  // Both are reset before the update, because `FindElements` may set a new deadline, and an event
  // raised meanwhile has to count for the next frame.
  isStale = false;
  staleAt.reset();
  UpdateAlerts();
  UpdateMenuButtonAlert();
}

void NotificationState::UpdateMenuButtonAlert() {
  const SceneObject* tabObject = sharedInfo.mainMenuManager->GetMenuPartButtonTransform(info.partType);
  const MainMenuButton* tab = tabObject ? tabObject->GetComponent<MainMenuButton>() : nullptr;
  if (!tab || tab->IsLocked() || !IsAnyAvailable()) {
    Release(std::exchange(menuButtonAlert, {}));
  } else if (!menuButtonAlert) {
    menuButtonAlert = CreateAlert(tab->IconImage().Object());
    menuButtonAlert->Place(CENTRE, info.mainMenuOffset);
  }
}

void NotificationState::UpdateAlerts() {
  const Elements due = FindElements();
  for (const Ref<SceneObject>& element : alerts.Keys()) {
    if (std::ranges::count(due, element) > 0) continue;
    Release(alerts.At(element));
    alerts.Remove(element);
  }
  for (const Ref<SceneObject>& element : due) {
    if (alerts.Contains(element)) continue;
    AlertElement& alert = CreateAlert(*element);
    alert.Object().SetLocalScale(Vec3(info.scale, 1));
    alert.Place(info.anchoredPosition, info.panelOffset);
    alerts[element] = alert;
    WhenPlaced(alert);
  }
}

AlertElement& NotificationState::CreateAlert(SceneObject& element) const {
  AlertElement& alert =
      MenuNotificationsController::Instance().CreateAlert(info.priority, info.order, element);
  alert.SetLook(info);
  return alert;
}

}  // namespace game
