#pragma once

// The buttons of the Towers tab that have a state of their own.

#include "foundation/buttons/CustomButton.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the tower as it is with that many stars.
class StarsButton : public CustomButton {
 public:
  int StarsCount() const { return starsCount; }
  // The shapes that the window's masks take while it is selected.
  const Ref<RectTransform>& Mask1RectTransform() const { return mask1RectTransform; }
  const Ref<RectTransform>& Mask2RectTransform() const { return mask2RectTransform; }

  void Select();
  void UnSelect();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Sprite> selectedSprite;
  Ref<Sprite> unSelectedSprite;
  Ref<RectTransform> mask1RectTransform;
  Ref<RectTransform> mask2RectTransform;
  int starsCount = 1;

  STEELHOLD_FIELDS(StarsButton, CustomButton, selectedSprite, unSelectedSprite, mask1RectTransform,
                   mask2RectTransform, starsCount)
};

/// One of a tower's skill slots: empty, filled, or locked until the tower reaches a level.
class SelectAbilityButton : public CustomButton {
 public:
  /// Null shows it empty.
  void SetIcon(Ref<Sprite> sprite);
  /// Writes the text that a lock shows.
  void SetLocked(int neededLevelNumber);
  /// The look alone.
  void LockAbility(bool isLock);
  void Lock() override;
  void Unlock() override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  static constexpr std::string_view REACH_LEVEL_FORMAT_KEY = "skillbutton_reachlevel";

  Ref<Image> iconImage;
  /// Shown while it is empty.
  std::vector<Ref<SceneObject>> disabledOnSelectedObjects;
  std::vector<Ref<SceneObject>> enabledOnLockObjects;
  std::vector<Ref<SceneObject>> disableOnLockObjects;
  Ref<Label> lockedText;

  STEELHOLD_FIELDS(SelectAbilityButton, CustomButton, iconImage, disabledOnSelectedObjects,
                   enabledOnLockObjects, disableOnLockObjects, lockedText)
};

}  // namespace game
