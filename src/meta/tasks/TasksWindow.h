#pragma once

#include "meta/tasks/TaskWidgets.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// Shows one group of tasks: its countdown, its cards, and its rewards along a bar of the tasks claimed. It
/// decides nothing: `SquadTaskManager` fills it, acts on its events and hides it.
class TasksWindow : public BaseWindow {
 public:
  Event<TaskGroupType> OnTaskGroupSelected;
  Event<TaskType> OnTaskCardClaimed;
  /// The player wants to go to where that task is done.
  Event<const TaskInfo&> OnTaskCardFocused;
  /// With the reward's slot.
  Event<int> OnTaskRewardCardClicked;
  /// The close button was tapped.
  Event<> OnClosed;

  void AddTaskToggle(const TaskGroupInfo& group);
  /// Makes the cards anew. The group has to list each of the draw's tasks.
  void ShowGroup(const TaskGroupInfo& group, const TaskSavedInfos& draw);
  /// For the draw that is shown, after it has changed.
  void ShowProgress(const TaskSavedInfos& draw);
  void SetTimer(TimeSpan remaining, TimeConvert format);

  /// In the order of the draw. Sorting moves only the widgets.
  const std::vector<Ref<TaskCard>>& TaskCards() const { return taskCards; }
  const std::vector<Ref<TaskToggleView>>& TaskToggles() const { return taskToggles; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void AddTaskCard(const TaskInfo& task);
  void AddTaskRewardCard();
  /// Claimable first, then in progress, then claimed.
  void SortTaskCards();
  /// Evenly from one end of their container to the other.
  void SortTaskRewardCards();
  void UpdateRewardProgressBar(int claimedCount);

  Ref<Button> closeButton;
  Ref<Label> timerText;
  Ref<Image> rewardProgressBar;
  Ref<Label> rewardProgressText;
  Ref<TaskToggleView> taskTogglePrefab;
  Ref<TaskCard> taskCardPrefab;
  Ref<TaskRewardCard> taskRewardCardPrefab;
  Ref<SceneObject> taskTogglesContent;
  Ref<ScrollView> tasksList;
  Ref<RectTransform> rewardsContent;

  std::vector<Ref<TaskToggleView>> taskToggles;
  std::vector<Ref<TaskCard>> taskCards;
  std::vector<Ref<TaskRewardCard>> taskRewardCards;
  int groupSize = 0;

  STEELHOLD_FIELDS(TasksWindow, BaseWindow, closeButton, timerText, rewardProgressBar, rewardProgressText,
                   taskTogglePrefab, taskCardPrefab, taskRewardCardPrefab, taskTogglesContent, tasksList,
                   rewardsContent)
};

}  // namespace game
