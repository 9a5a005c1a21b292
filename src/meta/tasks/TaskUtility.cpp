/*
 * Draws a group's tasks by difficulty and works out when the next draw is due.
 */
#include "meta/tasks/TaskUtility.h"

namespace game {
namespace {

constexpr int DAYS_IN_WEEK = 7;
constexpr std::int64_t TICKS_PER_DAY = 86400 * TimeSpan::TICKS_PER_SECOND;

TimeSpan Days(std::int64_t count) { return {count * TICKS_PER_DAY}; }

// Monday gives 6, Wednesday 4 and Sunday 0.
int DaysUntilSunday(DateTime time) {
  // The calendar's first day was a Monday.
  return DAYS_IN_WEEK - 1 - static_cast<int>(time.ticks / TICKS_PER_DAY % DAYS_IN_WEEK);
}

}  // namespace

std::vector<TaskInfo> TaskUtility::SortTasks(const TaskGroupInfo& group, RandomSource& random) {
  std::vector<TaskInfo> drawn;
  const auto draw = [&](TaskComplexity complexity, float share) {
    std::vector<TaskInfo> pool = group.taskInfos;
    std::erase_if(pool, [=](const TaskInfo& task) { return task.taskComplexity != complexity; });
    // With a group size of 20 and shares of 0.25 and 0.35, this asks for 5 hard, 7 medium and 8
    // easy tasks. A pool that runs out makes the draw smaller.
    const int wanted = RoundToInt(share * static_cast<float>(group.groupSize));
    for (int i = 0; i < wanted && !pool.empty(); i++) {
      // Easy tasks are taken in the order of the configuration, the others at random. Erasing each
      // pick keeps it from being drawn twice.
      const int pick =
          complexity == TaskComplexity::Easy ? 0 : random.Range(0, static_cast<int>(pool.size()));
      drawn.push_back(pool[pick]);
      pool.erase(pool.begin() + pick);
    }
  };
  draw(TaskComplexity::Hard, group.hardTasksPercent);
  draw(TaskComplexity::Medium, group.mediumTasksPercent);
  draw(TaskComplexity::Easy, std::abs(1 - (group.hardTasksPercent + group.mediumTasksPercent)));
  return drawn;
}

DateTime TaskUtility::NextRefreshTime(const TaskGroupInfo& group, DateTime now) {
  const bool isDaily = group.groupType == TaskGroupType::Daily;
  const DateTime midnight = now - TimeSpan{now.ticks % TICKS_PER_DAY};
  const int daysAhead = isDaily ? 0 : DaysUntilSunday(now) + static_cast<int>(group.taskReloadDay);
  const DateTime moment = midnight + Days(daysAhead) +
                          TimeSpan::FromSeconds(group.tasksReloadHour * 3600 + group.tasksReloadMinute * 60);
  // The result is later than `now` even when both are equal: a daily draw at 09:00, asked for at
  // 09:00 or 10:00, falls on tomorrow.
  return moment > now ? moment : moment + Days(isDaily ? 1 : DAYS_IN_WEEK);
}

}  // namespace game
