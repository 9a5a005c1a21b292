#pragma once

// Tasks as they are configured and as they are saved.

#include "foundation/text/TimeConvertExtensions.h"
#include "menu/data/MenuPartType.h"
#include "menu/data/PackageType.h"
#include "shell/data/GameTypes.h"

namespace game {

// clang-format off
STEELHOLD_ENUM(TaskType,
    None, GameEntry, LevelPlay, LevelVictory, ChestOpen, GainCurrency, EnemyKill, DamageEnemy, VehicleKill,
    BuildUpgradedTower, OpenPackage, MergeCharacter, UpgradeCharacter, UpgradeTower, UpgradeFortification,
    KillEnemiesByCharacter, DamageByTower);
// clang-format on

STEELHOLD_ENUM(TaskComplexity, None, Easy, Medium, Hard);
/// Whether any character, package or tower counts, or only the one named.
STEELHOLD_ENUM(TaskApproximation, None, Any, Concrete);
/// The values order the cards: claimable first, then in progress, then claimed.
STEELHOLD_ENUM(TaskCardState, Completed = -1, None = 0, Collected = 1);
/// Its names are part of stored keys.
STEELHOLD_ENUM(TaskGroupType, None, Daily, Weekly);
STEELHOLD_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

struct TaskInfo {
  TaskType taskType = TaskType::None;
  TaskComplexity taskComplexity = TaskComplexity::Easy;
  TaskApproximation taskApproximation = TaskApproximation::Any;
  MenuPartType goNowMenuPartType = MenuPartType::None;
  /// The target. For `GainCurrency`, a negative one means spending.
  float count = 0;
  CurrencyType currencyType = CurrencyType::None;
  PackageType packageType = PackageType::None;
  CharacterType characterType = CharacterType::None;
  UpgradeType upgradeType = UpgradeType::None;
  TowerUnitType towerType = TowerUnitType::None;

  STEELHOLD_RECORD(TaskInfo, taskType, taskComplexity, taskApproximation, goNowMenuPartType, count,
                   currencyType, packageType, characterType, upgradeType, towerType)
};

struct TaskGroupInfo {
  static constexpr int MAX_SIZE = 100;

  TimeConvert TimerFormat() const { return static_cast<TimeConvert>(timerFormat); }
  /// Null when it has none of that type.
  const TaskInfo* FindTask(TaskType type) const;
  void Validate(Validator& validator) const;

  TaskGroupType groupType = TaskGroupType::None;
  // Shares of a drawn group, 0..1.
  float hardTasksPercent = 0.25f;
  float mediumTasksPercent = 0.35f;
  /// A sum of `TimeConvert` flags.
  int timerFormat = static_cast<int>(TimeConvert::Hours | TimeConvert::Minutes | TimeConvert::Seconds);
  DayOfWeek taskReloadDay = DayOfWeek::Sunday;
  int tasksReloadHour = 0;
  int tasksReloadMinute = 0;
  int groupSize = 10;
  /// A draw has one reward for this many tasks, or with 0 none. Each claim opens the next.
  int rewardInterval = 3;
  /// At most one of each type: a saved task finds its entry by type alone.
  std::vector<TaskInfo> taskInfos;

  STEELHOLD_RECORD(TaskGroupInfo, groupType, hardTasksPercent, mediumTasksPercent, timerFormat, taskReloadDay,
                   tasksReloadHour, tasksReloadMinute, groupSize, rewardInterval, taskInfos)
};

struct TaskSavedInfo {
  TaskType taskType = TaskType::None;
  float progress = 0;
  TaskCardState state = TaskCardState::None;
  std::string description;

  STEELHOLD_RECORD(TaskSavedInfo, taskType, progress, state, description)
};

struct TaskRewardSavedInfo {
  TaskCardState state = TaskCardState::None;

  STEELHOLD_RECORD(TaskRewardSavedInfo, state)
};

/// The current draw of one task group.
struct TaskSavedInfos {
  int claimedTasksCount = 0;
  std::vector<TaskSavedInfo> tasksInfoList;
  std::vector<TaskRewardSavedInfo> taskRewardInfoList;

  STEELHOLD_RECORD(TaskSavedInfos, claimedTasksCount, tasksInfoList, taskRewardInfoList)
};

}  // namespace game
