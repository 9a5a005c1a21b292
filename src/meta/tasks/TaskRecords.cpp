/*
 * Finds a group's task by type, and relies on the same lookup when it checks the configured list
 * for repeated types.
 */
#include "meta/tasks/TaskRecords.h"

namespace game {

const TaskInfo* TaskGroupInfo::FindTask(TaskType type) const {
  const auto found = std::ranges::find(taskInfos, type, &TaskInfo::taskType);
  // Points into `taskInfos`, so it holds only until that list changes.
  return found == taskInfos.end() ? nullptr : &*found;
}

void TaskGroupInfo::Validate(Validator& validator) const {
  validator.Require(groupSize > 0 && groupSize <= MAX_SIZE && rewardInterval >= 0,
                    "a task group's size or reward interval is out of range");
  validator.Require(
      tasksReloadHour >= 0 && tasksReloadHour < 24 && tasksReloadMinute >= 0 && tasksReloadMinute < 60,
      "a task group is drawn at a time of day that does not exist");
  for (const TaskInfo& task : taskInfos) {
    validator.Require(IsRealKind(task.taskType), "a task needs a type");
    // The lookup stops at the first match, so a second entry of the same type gets the first one's
    // address and fails.
    validator.Require(FindTask(task.taskType) == &task,
                      "a task group lists " + NameOf(task.taskType) + " twice");
    validator.Require(task.taskType != TaskType::GainCurrency || IsRealKind(task.currencyType),
                      "a task that counts a currency needs its currencyType");
  }
}

}  // namespace game
