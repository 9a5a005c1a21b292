/*
 * Adds looks of their own to two kinds of button. The star button swaps between two sprites, while
 * the skill slot combines two independent looks: filled or empty, and locked or open. Its Lock and
 * Unlock first change the button through the base class and then the look through LockAbility,
 * which keeps the two in step.
 */
#include "menu/towers/TowerButtons.h"

#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(StarsButton)
STEELHOLD_REGISTER(SelectAbilityButton)

void StarsButton::Validate(Validator& validator) const {
  CustomButton::Validate(validator);
  validator.Require(buttonImage && selectedSprite && unSelectedSprite,
                    "it needs an image and both its sprites");
  validator.Require(starsCount >= 1, "a tower has at least one star");
}

void StarsButton::Select() { buttonImage->SetSprite(selectedSprite); }

void StarsButton::UnSelect() { buttonImage->SetSprite(unSelectedSprite); }

void SelectAbilityButton::Validate(Validator& validator) const {
  CustomButton::Validate(validator);
  validator.Require(iconImage && lockedText, "it needs an icon and the locked text");
}

void SelectAbilityButton::WhenCreated() {
  CustomButton::WhenCreated();
  // Matches the look to the state the button starts in, before a call to Lock or Unlock does it.
  LockAbility(IsLocked());
}

void SelectAbilityButton::SetIcon(Ref<Sprite> sprite) {
  // An empty slot switches the image off and brings on the objects that mark it as empty.
  iconImage->SetEnabled(static_cast<bool>(sprite));
  iconImage->SetSprite(sprite);
  GameObjectExtensions::SetActive(disabledOnSelectedObjects, !sprite);
}

void SelectAbilityButton::SetLocked(int neededLevelNumber) {
  // Changes the text and nothing else, so the caller also has to call Lock.
  lockedText->SetText(ZorbelController::GetLocalizedString(REACH_LEVEL_FORMAT_KEY, {neededLevelNumber}));
}

void SelectAbilityButton::LockAbility(bool isLock) {
  GameObjectExtensions::SetActive(enabledOnLockObjects, isLock);
  GameObjectExtensions::SetActive(disableOnLockObjects, !isLock);
}

void SelectAbilityButton::Lock() {
  CustomButton::Lock();
  LockAbility(true);
}

void SelectAbilityButton::Unlock() {
  CustomButton::Unlock();
  LockAbility(false);
}

}  // namespace game
