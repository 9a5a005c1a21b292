/*
 * Adds up reported amounts until the target ends the counting, and fills in task descriptions.
 */
#include "meta/tasks/TaskState.h"

namespace game {

std::string ITask::GetDescription(std::string_view pattern) const {
  const std::string subject = SubjectName();
  return FillPattern(pattern, {info.count, std::string_view(subject)});
}

void ITask::Count(float amount) {
  completedCount += amount;
  OnProgressChanged.Raise(completedCount);
  // With a target of -50, a count of -30 goes on, while -50 or -60 completes.
  if (info.count < 0 ? completedCount > info.count : completedCount < info.count) return;
  // This ends every subscription that it owns.
  Retire();
  OnTaskCompleted.Raise();
}

}  // namespace game
