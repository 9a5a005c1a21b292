#pragma once

#include "shell/windows/BaseWindow.h"

namespace game {

class BaseSkillSettings;
class CustomButton;
class SkillUiElement;

/// One skill that a slot could take.
struct SkillUiInfo {
  std::string abilityKey;
  Ref<BaseSkillSettings> abilitySettings;
  /// The copies that are owned and sit in no slot.
  int count = 0;
  bool isSelected = false;
  bool isLocked = false;
};

struct ChooseAbilityWindowInfo : BaseWindowInfo {
  std::vector<SkillUiInfo> skillsInfos;
  // Both with the skill's key.
  Callback<const std::string&> onAbilitySelected;
  Callback<const std::string&> onAbilityUnSelected;
};

/// Lets the player pick the skill of one slot: the one in it is listed first, and those that cannot be had
/// last. Each press is reported at once, and a switch reports the old skill before the new.
class ChooseSkillWindow : public BaseWindow {
 public:
  void Show(WindowInfoPtr info = nullptr) override;
  /// The selected element is taken off instead. `isFromInitialize` reports nothing.
  void SelectAbilityElement(SkillUiElement& element, bool isFromInitialize);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void AddElement(const SkillUiInfo& skill, float delay);

  Ref<SkillUiElement> skillUiElementPrefab;
  /// Seconds.
  float delayBetweenAbilityShowing = 0.3f;
  Ref<CustomButton> closeButton;
  Ref<SceneObject> abilityElementsParent;

  Ref<SkillUiElement> selectedSkillUiElement;
  Callback<const std::string&> onSkillSelected;
  Callback<const std::string&> onSkillUnSelected;

  STEELHOLD_FIELDS(ChooseSkillWindow, BaseWindow, skillUiElementPrefab, delayBetweenAbilityShowing,
                   closeButton, abilityElementsParent)
};

}  // namespace game
