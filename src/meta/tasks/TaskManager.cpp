/*
 * Creates and starts a controller for each configured task group, and in the menu connects those
 * groups to the tasks window. A change of menu part hooks up the tasks button, a click on it opens
 * the window, and selecting a group makes one controller the current one. From then on that
 * controller's events redraw the window, and claims made in the window go to that controller. The
 * display and claim steps use `tasksWindow` and `currentTaskController` without a check, so
 * opening and selecting have to come first.
 */
#include "meta/tasks/TaskManager.h"

#include "foundation/audio/SoundManager.h"
#include "level/run/LevelManager.h"
#include "menu/game/GameMenuController.h"
#include "menu/game/GameMenuWindow.h"
#include "menu/main/MainMenuManager.h"
#include "menu/main/MainMenuUniversalWindow.h"
#include "menu/packages/PackageObject.h"
#include "menu/shop/ShopMenuController.h"
#include "meta/tasks/TasksWindow.h"
#include "shell/config/AbTestController.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(TaskManager)
STEELHOLD_REGISTER(LevelTaskManager)
STEELHOLD_REGISTER(SquadTaskManager)

void TaskManager::WhenCreated() {
  if (!AbTestController::IsTasksEnabled()) return;
  for (TaskGroupInfo& group : AbTestController::MissionsTaskInfos()) {
    // `SharedInfo()` is pure virtual in this class, so the controllers are made here and not in
    // the constructor, where the call could not reach the subclass.
    taskGroupControllers.push_back(std::make_unique<TaskGroupController>(SharedInfo(), std::move(group)));
    taskGroupControllers.back()->Initialize();
  }
}

void TaskManager::Flush() const {
  for (const auto& group : taskGroupControllers) group->Flush();
}

void LevelTaskManager::Validate(Validator& validator) const {
  validator.Require(taskSharedInfo.levelManager, "it needs the levelManager");
}

void SquadTaskManager::Validate(Validator& validator) const {
  validator.Require(taskSharedInfo.mainMenuManager, "it needs the mainMenuManager");
}

void SquadTaskManager::WhenCreated() {
  TaskManager::WhenCreated();
  // The base call has to come first, as it fills this list. With no groups the button stays
  // unconnected, which is what lets `SelectGroup` fall back on `front()`.
  if (TaskGroupControllers().empty()) return;
  taskSharedInfo.mainMenuManager->OnMenuPartChanged.Subscribe(this, &SquadTaskManager::ListenToTasksButton);
}

void SquadTaskManager::ListenToTasksButton() {
  const auto* gameTab = taskSharedInfo.mainMenuManager->GetMenuPartController<GameMenuController>();
  // The game tab or its window may be missing, and then nothing is connected until the menu part
  // changes again.
  if (GameMenuWindow* window = gameTab ? gameTab->GameMenuWindow() : nullptr) {
    window->OnTasksClicked.Subscribe(this, &SquadTaskManager::OpenWindow);
  }
}

void SquadTaskManager::OpenWindow() {
  auto* window = dynamic_cast<TasksWindow*>(WindowManager::Instance().ShowWindow(WindowType::TasksWindow));
  if (!window) return;
  // Set before `SelectGroup`, which makes this window the owner of its subscriptions and draws
  // into it.
  tasksWindow = window;
  window->OnTaskGroupSelected.Subscribe(this, &SquadTaskManager::SelectGroup);
  window->OnTaskCardClaimed.Subscribe(this, &SquadTaskManager::ClaimTask);
  window->OnTaskCardFocused.Subscribe(this, &SquadTaskManager::GoToTask);
  window->OnTaskRewardCardClicked.Subscribe(this, &SquadTaskManager::ClaimReward);
  window->OnClosed.Subscribe(this, &SquadTaskManager::CloseWindow);
  for (const auto& group : TaskGroupControllers()) window->AddTaskToggle(group->TaskGroupInfo());
  SelectGroup(defaultToggleGroup);
}

void SquadTaskManager::CloseWindow() { WindowManager::Instance().Hide(WindowType::TasksWindow); }

void SquadTaskManager::SelectGroup(TaskGroupType type) {
  const Groups& groups = TaskGroupControllers();
  const auto found =
      std::ranges::find(groups, type, [](const auto& group) { return group->TaskGroupInfo().groupType; });
  // Without this, reselecting a group would listen to it twice, and the former group's events
  // would go on redrawing whichever group is current, since the handlers look that up when they
  // run.
  if (currentTaskController) {
    currentTaskController->OnTaskTimerEnd.Unsubscribe(tasksWindow);
    currentTaskController->OnTaskTimerTick.Unsubscribe(tasksWindow);
    currentTaskController->OnTaskCompleted.Unsubscribe(tasksWindow);
  }
  currentTaskController = (found != groups.end() ? *found : groups.front()).get();
  // The window owns these, so they end when it closes.
  currentTaskController->OnTaskTimerEnd.Subscribe(tasksWindow, [this] { ShowGroup(); });
  currentTaskController->OnTaskTimerTick.Subscribe(tasksWindow, [this] { ShowTimer(); });
  currentTaskController->OnTaskCompleted.Subscribe(tasksWindow, [this] { ShowProgress(); });
  ShowGroup();
}

void SquadTaskManager::ShowGroup() {
  tasksWindow->ShowGroup(currentTaskController->TaskGroupInfo(), currentTaskController->TaskSavedInfos());
  ShowTimer();
  // Raised last, so that listeners find the cards and the timer already in place.
  OnTasksShown.Raise();
}

void SquadTaskManager::ShowProgress() { tasksWindow->ShowProgress(currentTaskController->TaskSavedInfos()); }

void SquadTaskManager::ShowTimer() {
  tasksWindow->SetTimer(currentTaskController->TimeLeft(),
                        currentTaskController->TaskGroupInfo().TimerFormat());
}

void SquadTaskManager::ClaimTask(TaskType type) {
  if (!currentTaskController->TryClaimTask(type)) return;
  SoundManager::Instance().Play("rewards/upgrade");
  ShowProgress();
  OnTaskClaimed.Raise();
}

void SquadTaskManager::ClaimReward(int slot) {
  auto* shop = taskSharedInfo.mainMenuManager->GetMenuPartController<ShopMenuController>();
  if (!shop) return;
  const ShopMenuController::Packages& packages = shop->ShopPackageObjects();
  const auto package = std::ranges::find(packages, PackageType::Tasks, &PackageObject::PackageType);
  // `TryCollectReward` has to stay last because it takes the reward. If the package is not found
  // or cannot open, the condition ends before that call and the reward is kept.
  if (package == packages.end() || !(*package)->CanOpen(1) || !currentTaskController->TryCollectReward(slot))
    return;

  CloseWindow();
  shop->OpenPackage(*package, 1, /*isByLimitedAds=*/false);
}

void SquadTaskManager::GoToTask(const TaskInfo& task) {
  CloseWindow();
  const MainMenuManager& menu = *taskSharedInfo.mainMenuManager;
  // When the task's tab is already the current one, closing the window is enough.
  if (task.goNowMenuPartType != menu.CurrentMenuPartType()) {
    menu.ShowedWindow()->SelectMenuButton(task.goNowMenuPartType);
  }
}

}  // namespace game
