#pragma once

#include "meta/badges/NotificationState.h"

namespace game {

/// Leads to a task that is waiting to be claimed: through the tasks button, its group's toggle and its card.
class GameTasksNotificationState final : public NotificationState {
 public:
  GameTasksNotificationState(const NotificationInfo& info, const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAnyAvailable() const override;
  Elements FindElements() override;
};

}  // namespace game
