/*
 * Fills one skill row from the skill's settings and switches its look between unselected, selected
 * and locked. Initialize has to come first, because it stores the count that the later calls print
 * and puts the row in its unselected look. SetSelected and SetLocked both act on the count object,
 * so the later of the two calls decides whether it is seen.
 */
#include "menu/towers/SkillUiElement.h"

#include "combat/skills/BaseSkillSettings.h"
#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(SkillUiElement)

void SkillUiElement::Validate(Validator& validator) const {
  validator.Require(icon && mainButton && nameText && descriptionText && cpText && countObject && countText,
                    "it needs its icon, its button, its three texts and its count");
}

void SkillUiElement::WhenCreated() {
  mainButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(*this); });
}

void SkillUiElement::Initialize(const BaseSkillSettings& settings, std::string skillKey, int count) {
  key = std::move(skillKey);
  skillsCount = count;
  icon->SetSprite(settings.CommonAbilityData().icon);
  nameText->SetText(settings.CommonAbilityData().Name());
  descriptionText->SetText(settings.DescriptionText());
  // The colour tag stays open, so it covers the rest of the text: a skill worth 120 reads CP and
  // then a coloured +120.
  cpText->SetText(fmt::format("CP <color={}>+{}", cpColorText.ToHex(), settings.AddedCombatPower()));
  // Has to follow the assignment of skillsCount, which the unselected look writes out.
  SetSelected(false);
}

void SkillUiElement::Show(float delay) {
  After(delay, this, [this] { BaseAnimationExtensions::Show(showAnimation); });
}

void SkillUiElement::SetLocked() {
  for (const Ref<Image>& image : grayScaledImagesOnLocked) image->SetGrey(true);
  for (const auto& [graphic, alpha] : alphaByGraphicOnLocked) graphic->SetAlpha(alpha);
  GameObjectExtensions::SetActive(enabledObjectsOnLocked, true);
  GameObjectExtensions::SetActive(disabledObjectsOnLocked, false);
  // Initialize may have shown the count through SetSelected, so the lock hides it again.
  DisableSkillsCountText();
  mainButton->Lock();
}

void SkillUiElement::SetSelected(bool isSelected) {
  GameObjectExtensions::SetActive(enabledObjectsOnSelected, isSelected);
  GameObjectExtensions::SetActive(disabledObjectsOnSelected, !isSelected);
  if (isSelected) {
    DisableSkillsCountText();
  } else {
    TryEnableSkillsCountText();
  }
}

void SkillUiElement::TryEnableSkillsCountText() {
  countText->SetText(fmt::format("x{}", skillsCount));
  // Two copies show x2. With one, none or a negative count the text is still written, but its
  // object is hidden.
  countObject->SetActive(skillsCount >= 2);
}

}  // namespace game
