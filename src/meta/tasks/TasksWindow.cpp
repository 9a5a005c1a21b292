/*
 * Builds the widgets of one group of tasks from templates and keeps them in step with that group's
 * draw. `ShowGroup` replaces the cards and then calls `ShowProgress`, which can be called again on
 * its own whenever the same draw changes. Cards and draw are matched by index, so the lists of
 * cards must keep the draw's order. Taps on the widgets are passed on as the window's own events.
 */
#include "meta/tasks/TasksWindow.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(TasksWindow)

void TasksWindow::Validate(Validator& validator) const {
  validator.Require(closeButton && timerText && rewardProgressBar && rewardProgressText,
                    "it needs a close button, a timer, and the bar of rewards with its text");
  validator.Require(taskTogglePrefab && taskCardPrefab && taskRewardCardPrefab && taskTogglesContent &&
                        tasksList && rewardsContent,
                    "it needs a template and a place for its toggles, its tasks and its rewards");
}

void TasksWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, [this] { OnClosed.Raise(); });
}

void TasksWindow::AddTaskToggle(const TaskGroupInfo& group) {
  TaskToggleView& toggle = Instantiate(*taskTogglePrefab, *taskTogglesContent);
  toggle.Initialize(group.groupType);
  toggle.OnToggled.Subscribe(this, [this](TaskGroupType type) { OnTaskGroupSelected.Raise(type); });
  taskToggles.emplace_back(toggle);
}

// The group size is stored first, since the reward bar filled by `ShowProgress` divides by it. The
// cards also have to exist by then.
void TasksWindow::ShowGroup(const TaskGroupInfo& group, const TaskSavedInfos& draw) {
  groupSize = group.groupSize;
  for (const auto& toggle : taskToggles) toggle->SetSelected(toggle->TaskGroupType() == group.groupType);

  Extensions::DiscardAll(taskCards);
  for (const TaskSavedInfo& task : draw.tasksInfoList) AddTaskCard(*group.FindTask(task.taskType));
  // The loop below counts up from the list's size, and each new card takes that size as its slot,
  // so the old cards have to leave the list first.
  Extensions::DiscardAll(taskRewardCards);
  while (taskRewardCards.size() < draw.taskRewardInfoList.size()) AddTaskRewardCard();
  SortTaskRewardCards();

  ShowProgress(draw);
  // Only a change of group resets the scroll position. `ShowProgress` leaves it alone, so claiming
  // a task doesn't move the player's view.
  tasksList->SetVerticalPosition(1);
}

void TasksWindow::AddTaskCard(const TaskInfo& task) {
  TaskCard& card = Instantiate(*taskCardPrefab, tasksList->ContentRect().Object());
  card.Initialize(task);
  card.OnClaimButtonClicked.Subscribe(this, [this](TaskType type) { OnTaskCardClaimed.Raise(type); });
  card.OnGoNowClicked.Subscribe(this, [this](const TaskInfo& info) { OnTaskCardFocused.Raise(info); });
  taskCards.emplace_back(card);
}

// The slot is captured by value and starts at zero, while the object's name starts at one: the
// first card is "Reward1" and raises 0.
void TasksWindow::AddTaskRewardCard() {
  const int slot = static_cast<int>(taskRewardCards.size());
  TaskRewardCard& card = Instantiate(*taskRewardCardPrefab, rewardsContent->Object());
  card.Object().SetName(fmt::format("Reward{}", slot + 1));
  card.OnClaimed.Subscribe(this, [this, slot] { OnTaskRewardCardClicked.Raise(slot); });
  taskRewardCards.emplace_back(card);
}

void TasksWindow::ShowProgress(const TaskSavedInfos& draw) {
  for (std::size_t i = 0; i < taskCards.size(); i++) taskCards[i]->Show(draw.tasksInfoList.at(i));
  for (std::size_t i = 0; i < taskRewardCards.size(); i++) {
    taskRewardCards[i]->SetState(draw.taskRewardInfoList.at(i).state);
  }
  UpdateRewardProgressBar(draw.claimedTasksCount);
  SortTaskCards();
}

// With 3 tasks claimed in a group of 8, the bar fills to 0.375 and the text reads "3/8". Dividing
// as integers would leave it empty until the last claim.
void TasksWindow::UpdateRewardProgressBar(int claimedCount) {
  rewardProgressBar->SetFillAmount(static_cast<float>(claimedCount) / static_cast<float>(groupSize));
  rewardProgressText->SetText(fmt::format("{}/{}", claimedCount, groupSize));
}

// Sorts a copy, so `taskCards` still matches the draw by index. The order follows the numeric
// values of `TaskCardState`, and cards in the same state keep their draw order. Sending each card
// to the back in turn leaves the siblings in sorted order.
void TasksWindow::SortTaskCards() {
  std::vector sorted = taskCards;
  std::ranges::stable_sort(sorted, {}, &TaskCard::State);
  for (const auto& card : sorted) card->Object().SetAsLastSibling();
}

// Five cards in a container 400 wide stand 100 apart, at 0, 100, 200, 300 and 400. A single card
// keeps its template's place, as there would be no gap to divide by. Only x changes.
void TasksWindow::SortTaskRewardCards() {
  if (taskRewardCards.size() < 2) return;
  const float step = rewardsContent->Width() / static_cast<float>(taskRewardCards.size() - 1);
  for (std::size_t i = 0; i < taskRewardCards.size(); i++) {
    RectTransform& card = RectOf(*taskRewardCards[i]);
    card.SetAnchoredPosition({step * static_cast<float>(i), card.AnchoredPosition().y});
  }
}

void TasksWindow::SetTimer(TimeSpan remaining, TimeConvert format) {
  timerText->SetText(TimeConvertExtensions::ToTimeFormat(remaining, format));
}

}  // namespace game
