/*
 * Tells whether a completed task is waiting and which objects to mark for it. The constructor
 * subscribes to the task manager and to its groups, and their events mark this provider stale. The
 * base class then asks `FindElements` for the objects and `IsAnyAvailable` for the tab's badge.
 * Groups are judged by `HasCompletedTask`, cards by their own state.
 */
#include "meta/badges/GameTasksNotificationState.h"

#include "foundation/buttons/CustomButton.h"
#include "menu/game/GameMenuController.h"
#include "meta/tasks/TaskManager.h"
#include "meta/tasks/TasksWindow.h"

namespace game {

GameTasksNotificationState::GameTasksNotificationState(const NotificationInfo& info,
                                                       const SharedNotificationInfo& sharedInfo)
    : NotificationState(info, sharedInfo) {
  SquadTaskManager& tasks = *sharedInfo.squadTaskManager;
  Watch(tasks.OnTasksShown);
  Watch(tasks.OnTaskClaimed);
  for (const auto& group : tasks.TaskGroupControllers()) {
    Watch(group->OnTaskCompleted);
    Watch(group->OnTaskTimerEnd);
  }
}

bool GameTasksNotificationState::IsAnyAvailable() const {
  return std::ranges::any_of(sharedInfo.squadTaskManager->TaskGroupControllers(),
                             &TaskGroupController::HasCompletedTask);
}

NotificationState::Elements GameTasksNotificationState::FindElements() {
  Elements elements;
  const auto& gameTab = Tab<GameMenuController>();
  // The button needs the game window, while the toggles and cards below need only the tasks
  // window.
  if (gameTab.GameMenuWindow() && IsAnyAvailable()) elements.emplace_back(gameTab.TasksButton().Object());

  const TasksWindow* window = sharedInfo.squadTaskManager->TaskWindow();
  if (!window) return elements;
  const TaskManager::Groups& groups = sharedInfo.squadTaskManager->TaskGroupControllers();
  for (std::size_t i = 0; i < groups.size(); i++) {
    // Toggles are matched to groups by index, and `at` throws if a group with a completed task has
    // no toggle.
    if (groups[i]->HasCompletedTask()) elements.emplace_back(window->TaskToggles().at(i)->Object());
  }
  for (const Ref<TaskCard>& card : window->TaskCards()) {
    if (card->State() == TaskCardState::Completed) elements.emplace_back(card->Object());
  }
  return elements;
}

}  // namespace game
