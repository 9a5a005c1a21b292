#pragma once

#include "meta/tasks/TaskGroupController.h"

namespace game {

class TasksWindow;

/// Runs every configured group of tasks for as long as its scene lasts. While tasks are switched off it has
/// none.
class TaskManager : public Component {
 public:
  using Groups = std::vector<std::unique_ptr<TaskGroupController>>;

  /// In the order of the configuration.
  const Groups& TaskGroupControllers() const { return taskGroupControllers; }

 protected:
  virtual const TaskSharedInfo& SharedInfo() const = 0;

  void WhenCreated() override;
  void WhenPaused(bool /*isPaused*/) override { Flush(); }
  void WhenDestroyed() override { Flush(); }

 private:
  void Flush() const;

  Groups taskGroupControllers;

  STEELHOLD_FIELDS(TaskManager, Component)
};

/// Counts what is done in a level.
class LevelTaskManager : public TaskManager {
 protected:
  const TaskSharedInfo& SharedInfo() const override { return taskSharedInfo; }
  void Validate(Validator& validator) const override;

 private:
  TaskLevelSharedInfo taskSharedInfo;

  STEELHOLD_FIELDS(LevelTaskManager, TaskManager, taskSharedInfo)
};

/// Counts what is done in the menu, and serves the tasks window: it shows one group at a time, takes claims,
/// and pays each reward with a Tasks package. A reward that the shop has no package for stays claimable.
class SquadTaskManager : public TaskManager {
 public:
  /// Whenever the window has been given a group's cards, as it opens or later.
  Event<> OnTasksShown;
  Event<> OnTaskClaimed;

  /// Null while it is closed.
  TasksWindow* TaskWindow() const { return tasksWindow.Get(); }

 protected:
  const TaskSharedInfo& SharedInfo() const override { return taskSharedInfo; }
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void ListenToTasksButton();
  void OpenWindow();
  void CloseWindow();
  /// The first group stands in for one that is not configured.
  void SelectGroup(TaskGroupType type);
  void ShowGroup();
  void ShowProgress();
  void ShowTimer();
  void ClaimTask(TaskType type);
  void ClaimReward(int slot);
  void GoToTask(const TaskInfo& task);

  TaskSquadSharedInfo taskSharedInfo;
  TaskGroupType defaultToggleGroup = TaskGroupType::Daily;

  Ref<TasksWindow> tasksWindow;
  Ref<TaskGroupController> currentTaskController;

  STEELHOLD_FIELDS(SquadTaskManager, TaskManager, taskSharedInfo, defaultToggleGroup)
};

}  // namespace game
