#pragma once

#include "menu/main/MainMenuManager.h"
#include "meta/badges/NotificationInfo.h"

namespace game {

class AlertElement;
class SquadTaskManager;

struct SharedNotificationInfo {
  Ref<MainMenuManager> mainMenuManager;
  Ref<SquadTaskManager> squadTaskManager;
  Ref<AlertElement> alertPrefab;

  STEELHOLD_RECORD(SharedNotificationInfo, mainMenuManager, squadTaskManager, alertPrefab)
};

/// Base of the providers of one kind of badge. A kind says whether its tab deserves a badge, which buttons
/// and cards do, and which events may change that; this places and releases the badges to match. It does so
/// after the frame of such an event, so a kind never sees a purchase that is half made.
class NotificationState : public Tracked {
 public:
  /// Both infos have to outlive it.
  NotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

  void UpdateIfStale();

 protected:
  using Elements = std::vector<Ref<SceneObject>>;

  /// Whether the tab's badge is due. A locked tab gets none.
  virtual bool IsAnyAvailable() const = 0;
  /// What to mark in the open windows. Windows come and go, so this is also where to `Watch` their events.
  virtual Elements FindElements() = 0;
  virtual void WhenPlaced(AlertElement& /*alert*/) {}

  /// Looks again after each raise of this event, as it does when the tab changes. Asking twice is harmless.
  template <class... Args>
  void Watch(Event<Args...>& event) {
    event.Unsubscribe(this, &NotificationState::MarkStale);
    event.Subscribe(this, &NotificationState::MarkStale);
  }
  /// Looks again at that time of the wall clock, if it is still to come. Each update forgets it.
  void WatchClock(DateTime time);
  void MarkStale() { isStale = true; }

  /// Throws when the menu has no such tab.
  template <class Controller>
  Controller& Tab() const {
    return *Ref(sharedInfo.mainMenuManager->GetMenuPartController<Controller>());
  }

  const SharedNotificationInfo& sharedInfo;

 private:
  void UpdateMenuButtonAlert();
  void UpdateAlerts();
  AlertElement& CreateAlert(SceneObject& element) const;

  const NotificationInfo& info;
  Ref<AlertElement> menuButtonAlert;
  OrderedMap<Ref<SceneObject>, Ref<AlertElement>> alerts;
  bool isStale = true;
  std::optional<DateTime> staleAt;
};

}  // namespace game
