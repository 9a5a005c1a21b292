#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;
class BaseSkillSettings;
class CustomButton;

/// One row of the skill window: what the skill does and adds, and how many spare copies the player has.
class SkillUiElement : public Component {
 public:
  Event<SkillUiElement&> OnClicked;

  void Initialize(const BaseSkillSettings& settings, std::string skillKey, int count);
  const std::string& Key() const { return key; }
  /// After that many seconds of game time.
  void Show(float delay);

  /// For good.
  void SetLocked();
  void SetSelected(bool isSelected);
  /// A single copy is not counted out.
  void TryEnableSkillsCountText();
  void DisableSkillsCountText() { countObject->SetActive(false); }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  Ref<Image> icon;
  Ref<CustomButton> mainButton;
  Color cpColorText;
  std::vector<Ref<BaseAnimation>> showAnimation;
  Ref<Label> nameText;
  Ref<Label> descriptionText;
  Ref<Label> cpText;
  std::vector<Ref<Image>> grayScaledImagesOnLocked;
  OrderedMap<Ref<Graphic>, float> alphaByGraphicOnLocked;
  Objects disabledObjectsOnLocked;
  Objects enabledObjectsOnLocked;
  Objects disabledObjectsOnSelected;
  Objects enabledObjectsOnSelected;
  Ref<SceneObject> countObject;
  Ref<Label> countText;

  std::string key;
  int skillsCount = 0;

  STEELHOLD_FIELDS(SkillUiElement, Component, icon, mainButton, cpColorText, showAnimation, nameText,
                   descriptionText, cpText, grayScaledImagesOnLocked, alphaByGraphicOnLocked,
                   disabledObjectsOnLocked, enabledObjectsOnLocked, disabledObjectsOnSelected,
                   enabledObjectsOnSelected, countObject, countText)
};

}  // namespace game
