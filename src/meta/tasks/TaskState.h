#pragma once

#include "meta/tasks/TaskRecords.h"

namespace game {

class LevelManager;
class MainMenuManager;

/// What a scene offers to the tasks that count in it.
struct TaskSharedInfo {
  virtual ~TaskSharedInfo() = default;
};

struct TaskSquadSharedInfo : TaskSharedInfo {
  Ref<MainMenuManager> mainMenuManager;

  STEELHOLD_RECORD(TaskSquadSharedInfo, mainMenuManager)
};

struct TaskLevelSharedInfo : TaskSharedInfo {
  Ref<LevelManager> levelManager;

  STEELHOLD_RECORD(TaskLevelSharedInfo, levelManager)
};

/// The live counter of one task: it listens to one kind of event until it reaches its target or is destroyed.
/// It stores nothing; its group's controller owns it, and keeps what it reports.
class ITask : public Tracked {
 public:
  Event<float> OnProgressChanged;
  /// Once. It has stopped listening by then.
  Event<> OnTaskCompleted;

  explicit ITask(const TaskInfo& info) : info(info) {}

  /// Goes on counting from `progress`, unless this kind has nothing to count in such a scene.
  virtual void TryInitialize(const TaskSharedInfo& sharedInfo, float progress) = 0;
  /// In the pattern, `{0}` is the target and `{1}` the currency, unit or tower that the task names.
  std::string GetDescription(std::string_view pattern) const;
  /// Whether it may count many times a second.
  virtual bool IsRapid() const { return false; }

 protected:
  virtual std::string SubjectName() const { return {}; }
  /// A negative target is reached from above.
  void Count(float amount);
  void CountOne() { Count(1); }

  /// Whether an event about `subject` counts for a task that names `named`.
  template <class Kind>
  bool Accepts(Kind subject, Kind named) const {
    return info.taskApproximation == TaskApproximation::Any ||
           (info.taskApproximation == TaskApproximation::Concrete && subject == named);
  }

  const TaskInfo info;
  float completedCount = 0;
};

/// Base of the kinds that count wherever the scene offers a `T`.
template <class T>
class TaskState : public ITask {
 public:
  using ITask::ITask;

  void TryInitialize(const TaskSharedInfo& sharedInfo, float progress) final {
    completedCount = progress;
    if (const auto* context = dynamic_cast<const T*>(&sharedInfo)) Initialize(*context);
  }

 protected:
  /// Starts listening.
  virtual void Initialize(const T& sharedInfo) = 0;
};

}  // namespace game
