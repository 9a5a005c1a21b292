/*
 * Fills a window with one element for each skill handed over in the window info, and passes the
 * player's presses on to the two callbacks that came with it. Show stores the callbacks before it
 * creates the elements, since later presses go through them. SelectAbilityElement is the one place
 * where the selection changes, for a skill that already sits in the slot as well as for a press.
 */
#include "menu/towers/ChooseSkillWindow.h"

#include "foundation/buttons/CustomButton.h"
#include "menu/towers/SkillUiElement.h"

namespace game {

STEELHOLD_REGISTER(ChooseSkillWindow)

void ChooseSkillWindow::Validate(Validator& validator) const {
  validator.Require(skillUiElementPrefab && abilityElementsParent && closeButton,
                    "it needs the template of a skill, their parent and a close button");
}

void ChooseSkillWindow::WhenCreated() { closeButton->OnClick.Subscribe(this, &ChooseSkillWindow::Close); }

void ChooseSkillWindow::Show(WindowInfoPtr info) {
  // Cast before the move below, which gives info away.
  const auto choice = std::dynamic_pointer_cast<ChooseAbilityWindowInfo>(info);
  BaseWindow::Show(std::move(info));
  if (!choice) return;

  onSkillSelected = choice->onAbilitySelected;
  onSkillUnSelected = choice->onAbilityUnSelected;
  std::vector<SkillUiInfo> skills = choice->skillsInfos;
  // False sorts before true: the selected skill yields (false, ...), a free one (true, false) and
  // a locked one (true, true). The sort is stable, so skills of the same group keep their incoming
  // order.
  std::ranges::stable_sort(
      skills, {}, [](const SkillUiInfo& skill) { return std::pair(!skill.isSelected, skill.isLocked); });
  // With a delay of 0.3 the third element appears after 0.6 seconds.
  for (std::size_t i = 0; i < skills.size(); i++)
    AddElement(skills[i], delayBetweenAbilityShowing * static_cast<float>(i));
}

void ChooseSkillWindow::AddElement(const SkillUiInfo& skill, float delay) {
  SkillUiElement& element = Instantiate(*skillUiElementPrefab, *abilityElementsParent);
  element.Object().SetName(skill.abilityKey);
  element.Initialize(*skill.abilitySettings, skill.abilityKey, skill.count);
  element.Show(delay);
  element.OnClicked.Subscribe(this,
                              [this](SkillUiElement& pressed) { SelectAbilityElement(pressed, false); });
  if (skill.isLocked) element.SetLocked();
  // The slot already holds this skill, so selecting it here must not equip it again through the
  // callback.
  if (skill.isSelected) SelectAbilityElement(element, true);
}

void ChooseSkillWindow::SelectAbilityElement(SkillUiElement& element, bool isFromInitialize) {
  // Emptied first, so that a press on the selected element leaves nothing selected when the method
  // returns below.
  const Ref<SkillUiElement> previous = std::exchange(selectedSkillUiElement, nullptr);
  if (previous) {
    previous->SetSelected(false);
    if (!isFromInitialize) onSkillUnSelected(previous->Key());
  }
  if (previous.Get() == &element) return;

  selectedSkillUiElement = element;
  element.SetSelected(true);
  if (!isFromInitialize) onSkillSelected(element.Key());
}

}  // namespace game
