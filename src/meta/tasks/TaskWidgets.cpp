/*
 * These widgets turn a task, a reward or a group into something on screen, and turn button taps
 * into events for their owner. A task card and a tab each remember what they were initialised
 * with, because their events and later updates refer to it. A card therefore needs `Initialize`
 * before `Show`: its progress is measured against the stored task's count.
 */
#include "meta/tasks/TaskWidgets.h"

#include "engine/ui/Ui.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

// Visits every entry, so the look of the former state goes off in the same pass. A state with no
// entry leaves them all off.
void ShowLookOf(TaskCardState state, const OrderedMap<TaskCardState, Ref<SceneObject>>& looks) {
  for (const auto& [shownIn, look] : looks) look->SetActive(shownIn == state);
}

}  // namespace

STEELHOLD_REGISTER(TaskCard)
STEELHOLD_REGISTER(TaskRewardCard)
STEELHOLD_REGISTER(TaskToggleView)

void TaskCard::Validate(Validator& validator) const {
  validator.Require(taskIconImage && descriptionText && progressText && progressBar,
                    "it needs an icon, a description, and a bar with its text");
  validator.Require(claimButton && goNowButton, "it needs both buttons");
}

void TaskCard::Initialize(const TaskInfo& info) {
  taskInfo = info;
  Object().SetName(NameOf(info.taskType));
  taskIconImage->SetSprite(CommonObjectsData::GetTasksData(info.taskType).iconSprite);
  claimButton->OnClick.Subscribe(this, [this] { OnClaimButtonClicked.Raise(TaskType()); });
  goNowButton->OnClick.Subscribe(this, [this] { OnGoNowClicked.Raise(taskInfo); });
}

void TaskCard::Show(const TaskSavedInfo& saved) {
  descriptionText->SetText(saved.description);
  SetCardState(saved.state);
  UpgradeProgress(saved.progress);
}

// The two buttons exclude each other, and a state that is neither `Completed` nor `None` hides
// both while the bar keeps its filled colour.
void TaskCard::SetCardState(TaskCardState newState) {
  state = newState;
  claimButton->Object().SetActive(state == TaskCardState::Completed);
  goNowButton->Object().SetActive(state == TaskCardState::None);
  progressBar->SetTint(state == TaskCardState::None ? fillingColor : filledColor);
  ShowLookOf(state, stateLooks);
}

// A count of -50 with a progress of -20 reads "20/50" and fills the bar to 0.4.
void TaskCard::UpgradeProgress(float progress) {
  // Spending counts downwards.
  const float reached = std::abs(progress);
  const float target = std::abs(taskInfo.count);
  progressText->SetText(FillPattern("{0:0.#}/{1:0.#}", {reached, target}));
  progressBar->SetFillAmount(InverseLerp(0.f, target, reached));
}

void TaskRewardCard::Validate(Validator& validator) const {
  validator.Require(claimButton, "it needs its claimButton");
}

void TaskRewardCard::WhenCreated() {
  claimButton->OnClick.Subscribe(this, [this] { OnClaimed.Raise(); });
}

// Unlike a task card's buttons, this one is never hidden here, only made unresponsive.
void TaskRewardCard::SetState(TaskCardState state) {
  claimButton->SetInteractable(state == TaskCardState::Completed);
  ShowLookOf(state, stateLooks);
}

void TaskToggleView::Validate(Validator& validator) const {
  validator.Require(toggleText && toggleButton && selectedLook,
                    "it needs a text, a button and a selectedLook");
}

void TaskToggleView::Initialize(game::TaskGroupType type) {
  taskGroupType = type;
  Object().SetName(NameOf(type));
  toggleText->SetText(NameOf(type));
  toggleButton->OnClick.Subscribe(this, [this] { OnToggled.Raise(taskGroupType); });
}

void TaskToggleView::SetSelected(bool isSelected) { selectedLook->SetActive(isSelected); }

}  // namespace game
