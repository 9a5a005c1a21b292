#pragma once

#include "meta/tasks/TaskRecords.h"

namespace game {

/// What a task group draws, and when.
class TaskUtility {
 public:
  /// The tasks of a new draw: hard and medium ones at random, then the first easy ones. Rounding or a short
  /// pool may leave it off the group's size.
  static std::vector<TaskInfo> SortTasks(const TaskGroupInfo& group, RandomSource& random);
  /// Always later than `now`, which is local time. The daily group is drawn every day, and any other on its
  /// day of the week that begins with the coming Sunday.
  static DateTime NextRefreshTime(const TaskGroupInfo& group, DateTime now);
};

}  // namespace game
