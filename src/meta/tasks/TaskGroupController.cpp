/*
 * Keeps one group of tasks going from refresh to refresh: it takes up the saved draw or makes a
 * new one, ties live task objects to it and stores what they report. Initialize must run first,
 * and runs again each time the countdown ends. The saved record is the shared state: events of the
 * tasks write progress and completion into it, and claims move its states on. These changes are
 * stored at once, except the progress of rapid tasks, which waits for the next Save.
 */
#include "meta/tasks/TaskGroupController.h"

#include "menu/data/SavedCountdowns.h"
#include "meta/tasks/TaskKinds.h"
#include "meta/tasks/TaskUtility.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/save/PrefsKeys.h"
#include "shell/save/SaveManager.h"

namespace game {

TaskGroupController::TaskGroupController(const TaskSharedInfo& taskSharedInfo,
                                         game::TaskGroupInfo taskGroupInfo)
    : taskSharedInfo(taskSharedInfo), taskGroupInfo(std::move(taskGroupInfo)) {}

std::string TaskGroupController::CountdownKey() const {
  const std::string name = NameOf(taskGroupInfo.groupType);
  return FillPattern(PrefsKeys::TASK_TIMER_COUNTDOWN_PATTERN, {name});
}

void TaskGroupController::Initialize() {
  // Pending progress has to be written before LoadData reads the record back, or it would be lost.
  Flush();
  // The old tasks go before the record is replaced, because their handlers hold references into
  // its list.
  initializedTasks.clear();
  LoadData();

  const auto stored = CheckedPrefs::GetRecord<TimeCountdownData>(CountdownKey());
  const DateTime now = WallClock::Now();
  const DateTime storedEnd = stored.lastTime + TimeSpan::FromSeconds(stored.lastTimeDelay);
  const DateTime nextRefresh = TaskUtility::NextRefreshTime(taskGroupInfo, now);
  // The saved draw is kept only while its end lies ahead and at least one of its tasks is still
  // known. Otherwise the group starts afresh.
  if (stored.lastTimeDelay >= 0 && storedEnd > now && !taskSavedInfos.tasksInfoList.empty()) {
    // A clock that was set back must not hold the group for longer than a fresh draw would.
    StartCountdown(std::min(storedEnd, nextRefresh));
  } else {
    GenerateSavedTasks();
    StartCountdown(nextRefresh);
  }
  CreateTaskStates();
}

void TaskGroupController::LoadData() {
  taskSavedInfos = SaveManager::GetTaskSavedInfos(taskGroupInfo.groupType);
  std::vector<TaskSavedInfo>& tasks = taskSavedInfos.tasksInfoList;
  // The list is emptied and refilled with the first entry of each type that the group still has.
  // CreateTaskState relies on this when it uses the result of FindTask unchecked.
  for (TaskSavedInfo& task : std::exchange(tasks, {})) {
    const bool isRepeated = std::ranges::count(tasks, task.taskType, &TaskSavedInfo::taskType) > 0;
    if (!isRepeated && taskGroupInfo.FindTask(task.taskType)) tasks.push_back(std::move(task));
  }
}

void TaskGroupController::GenerateSavedTasks() {
  // Not the game's own stream, so that a level plays the same whether or not a draw falls into it.
  RandomSource random(static_cast<std::uint64_t>(WallClock::Now().ticks));
  taskSavedInfos = {};
  for (const TaskInfo& task : TaskUtility::SortTasks(taskGroupInfo, random)) {
    taskSavedInfos.tasksInfoList.emplace_back().taskType = task.taskType;
  }
  if (taskGroupInfo.rewardInterval > 0) {
    // Whole division: a group of 10 with an interval of 3 gets 3 rewards. An interval of 0 gives
    // none and must not reach this line.
    taskSavedInfos.taskRewardInfoList.resize(taskGroupInfo.groupSize / taskGroupInfo.rewardInterval);
  }
}

void TaskGroupController::StartCountdown(DateTime end) {
  const DateTime now = WallClock::Now();
  // Whole seconds, which a float holds exactly, counted back from the end so that this is what is read again.
  const double seconds = std::ceil((end - now).TotalSeconds());
  CustomPlayerPrefs::SetObjectValue(
      CountdownKey(), TimeCountdownData{static_cast<float>(seconds), end - TimeSpan::FromSeconds(seconds)});

  const auto onEnd = [this] {
    // The stored end is no longer ahead by now, so this draws new tasks before the listeners are
    // told.
    Initialize();
    OnTaskTimerEnd.Raise();
  };
  const auto onSecond = [this] {
    // Bounds the loss of rapid progress to about a second without a write for each change.
    Flush();
    OnTaskTimerTick.Raise();
  };
  countdown.Start(end, {this, onEnd}, {this, onSecond});
}

void TaskGroupController::CreateTaskStates() {
  // The handlers keep references to these entries, so the list must not grow or shrink while the
  // tasks live.
  for (TaskSavedInfo& saved : taskSavedInfos.tasksInfoList) CreateTaskState(saved);
  Save();
}

void TaskGroupController::CreateTaskState(TaskSavedInfo& saved) {
  const TaskInfo& info = *taskGroupInfo.FindTask(saved.taskType);
  std::unique_ptr<ITask> task = TryCreateTask(info);
  if (!task) return;
  // Written anew at each start, also for finished tasks, so the text follows the present data and
  // count.
  saved.description =
      task->GetDescription(CommonObjectsData::GetTasksData(info.taskType).DescriptionPattern(info.count));
  // Completed and collected tasks need no live object, as they have nothing left to track.
  if (saved.state != TaskCardState::None) return;

  task->OnProgressChanged.Subscribe(this, [this, &saved, isRapid = task->IsRapid()](float progress) {
    saved.progress = progress;
    hasUnsavedProgress = true;
    if (!isRapid) Save();
  });
  task->OnTaskCompleted.Subscribe(this, [this, &saved, &info] {
    saved.progress = info.count;
    saved.state = TaskCardState::Completed;
    Save();
    OnTaskCompleted.Raise(info);
  });
  // The handlers are attached first, so that a report made during the start is not missed.
  initializedTasks.emplace_back(std::move(task))->TryInitialize(taskSharedInfo, saved.progress);
}

bool TaskGroupController::HasCompletedTask() const {
  return std::ranges::count(taskSavedInfos.tasksInfoList, TaskCardState::Completed, &TaskSavedInfo::state) >
         0;
}

bool TaskGroupController::TryClaimTask(TaskType type) {
  std::vector<TaskSavedInfo>& tasks = taskSavedInfos.tasksInfoList;
  const auto task = std::ranges::find(tasks, type, &TaskSavedInfo::taskType);
  // A task that was claimed is Collected and fails this check, so it can be claimed once per draw.
  if (task == tasks.end() || task->state != TaskCardState::Completed) return false;

  task->state = TaskCardState::Collected;
  taskSavedInfos.claimedTasksCount = SaturatingAdd(taskSavedInfos.claimedTasksCount, 1);
  std::vector<TaskRewardSavedInfo>& rewards = taskSavedInfos.taskRewardInfoList;
  const auto locked = std::ranges::find(rewards, TaskCardState::None, &TaskRewardSavedInfo::state);
  if (locked != rewards.end()) locked->state = TaskCardState::Completed;
  Save();
  return true;
}

bool TaskGroupController::TryCollectReward(int slot) {
  std::vector<TaskRewardSavedInfo>& rewards = taskSavedInfos.taskRewardInfoList;
  // The bounds are tested before the slot is read. A collected slot fails the last test, so a
  // repeated call returns false and changes nothing.
  if (slot < 0 || slot >= std::ssize(rewards) || rewards[slot].state != TaskCardState::Completed)
    return false;
  rewards[slot].state = TaskCardState::Collected;
  Save();
  return true;
}

void TaskGroupController::Flush() {
  if (hasUnsavedProgress) Save();
}

void TaskGroupController::Save() {
  // The whole record is written, so any save also covers rapid progress that was still waiting.
  SaveManager::SetTaskSavedInfos(taskGroupInfo.groupType, taskSavedInfos);
  hasUnsavedProgress = false;
}

}  // namespace game
