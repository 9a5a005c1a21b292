#pragma once

#include "meta/tasks/TaskState.h"

namespace game {

/// The counter for a task of that type, not yet listening. Null for `None`.
std::unique_ptr<ITask> TryCreateTask(const TaskInfo& info);

}  // namespace game
