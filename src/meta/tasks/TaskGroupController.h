#pragma once

#include "menu/shop/WallClockTimer.h"
#include "meta/tasks/TaskState.h"

namespace game {

/// Runs one group of tasks for a scene's task manager, which owns it. It stores their progress and claims,
/// and draws the group anew whenever its countdown is over, also if that was while the game was closed. A
/// stored task that the configuration no longer has is dropped.
class TaskGroupController : public Tracked {
 public:
  /// After the new draw.
  Event<> OnTaskTimerEnd;
  /// When the whole seconds of `TimeLeft` change.
  Event<> OnTaskTimerTick;
  Event<const TaskInfo&> OnTaskCompleted;

  /// The shared info has to outlive it.
  TaskGroupController(const TaskSharedInfo& taskSharedInfo, game::TaskGroupInfo taskGroupInfo);

  /// Resumes or draws the tasks, and starts counting.
  void Initialize();
  /// Stores the progress of rapid tasks, which otherwise waits for the countdown's next second.
  void Flush();

  const game::TaskGroupInfo& TaskGroupInfo() const { return taskGroupInfo; }
  const game::TaskSavedInfos& TaskSavedInfos() const { return taskSavedInfos; }
  TimeSpan TimeLeft() const { return TimeSpan::FromSeconds(countdown.SecondsLeft()); }
  bool HasCompletedTask() const;

  /// Opens the next reward. False, and nothing changes, unless that task is waiting to be claimed.
  bool TryClaimTask(TaskType type);
  /// The caller pays. False unless that reward is open and not yet taken.
  bool TryCollectReward(int slot);

 private:
  std::string CountdownKey() const;
  void LoadData();
  void GenerateSavedTasks();
  void StartCountdown(DateTime end);
  void CreateTaskStates();
  void CreateTaskState(TaskSavedInfo& saved);
  void Save();

  const TaskSharedInfo& taskSharedInfo;
  const game::TaskGroupInfo taskGroupInfo;
  game::TaskSavedInfos taskSavedInfos;
  /// Each writes to its entry of `taskSavedInfos`, so they go before that list changes.
  std::vector<std::unique_ptr<ITask>> initializedTasks;
  WallClockTimer countdown;
  bool hasUnsavedProgress = false;
};

}  // namespace game
