#pragma once

// The pieces that the tasks window makes from templates. They show what they are given, and report taps.

#include "meta/tasks/TaskRecords.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// One task, with a button that leads to where it is done, or claims it once it is.
class TaskCard : public Component {
 public:
  Event<const TaskInfo&> OnGoNowClicked;
  Event<game::TaskType> OnClaimButtonClicked;

  void Initialize(const TaskInfo& info);
  void Show(const TaskSavedInfo& saved);

  game::TaskType TaskType() const { return taskInfo.taskType; }
  TaskCardState State() const { return state; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  void SetCardState(TaskCardState newState);
  void UpgradeProgress(float progress);

  Ref<Image> taskIconImage;
  Ref<Label> descriptionText;
  Ref<Label> progressText;
  Ref<Image> progressBar;
  Color fillingColor;
  Color filledColor;
  Ref<Button> claimButton;
  Ref<Button> goNowButton;
  /// Each is active only in its state.
  OrderedMap<TaskCardState, Ref<SceneObject>> stateLooks;

  TaskInfo taskInfo;
  TaskCardState state = TaskCardState::None;

  STEELHOLD_FIELDS(TaskCard, Component, taskIconImage, descriptionText, progressText, progressBar,
                   fillingColor, filledColor, claimButton, goNowButton, stateLooks)
};

/// One reward on the bar of claimed tasks: locked, open or taken. Only an open one can be pressed.
class TaskRewardCard : public Component {
 public:
  Event<> OnClaimed;

  void SetState(TaskCardState state);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<Button> claimButton;
  /// Each is active only in its state.
  OrderedMap<TaskCardState, Ref<SceneObject>> stateLooks;

  STEELHOLD_FIELDS(TaskRewardCard, Component, claimButton, stateLooks)
};

/// The tab of one group.
class TaskToggleView : public Component {
 public:
  Event<game::TaskGroupType> OnToggled;

  void Initialize(game::TaskGroupType type);
  void SetSelected(bool isSelected);
  game::TaskGroupType TaskGroupType() const { return taskGroupType; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Label> toggleText;
  Ref<Button> toggleButton;
  Ref<SceneObject> selectedLook;

  game::TaskGroupType taskGroupType = game::TaskGroupType::None;

  STEELHOLD_FIELDS(TaskToggleView, Component, toggleText, toggleButton, selectedLook)
};

}  // namespace game
