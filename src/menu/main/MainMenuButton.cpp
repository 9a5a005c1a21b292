/*
 * Draws a tab in its open or locked state and answers a press on a locked one with a short-lived
 * notice. Setup has to come before any locking, because it stores the two icons that LockByLevel
 * and UnlockMenuPart swap between. Each notice is a fresh copy of a template that is shown, waits,
 * hides and then destroys itself. The separator panel works on its own and adjusts its height once
 * at the start.
 */
#include "menu/main/MainMenuButton.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(ComingSoonLabel)
STEELHOLD_REGISTER(MainMenuButton)
STEELHOLD_REGISTER(MainMenuSeparatorPanel)

void ComingSoonLabel::Validate(Validator& validator) const {
  validator.Require(textLabel && !animations.empty(), "it needs a label and an animation");
}

void ComingSoonLabel::Play() {
  BaseAnimationExtensions::Show(animations);
  // Kill is handed to the hiding as its completion, so the object outlives its closing animations.
  // Real time keeps the wait independent of the game's time scale.
  After(stayTime, this, [this] {
    BaseAnimationExtensions::Hide(animations, false, {this, &ComingSoonLabel::Kill});
  }).OnRealTime();
}

void ComingSoonLabel::SetText(std::string text) { textLabel->SetText(std::move(text)); }

void MainMenuButton::Validate(Validator& validator) const {
  CustomButton::Validate(validator);
  validator.Require(buttonNameText && iconImage && comingSoonLabelPrefab,
                    "it needs a name, an icon and the template of its notice");
}

void MainMenuButton::WhenStarted() {
  button->OnClick.Subscribe(this, &MainMenuButton::PlayComingSoonAnimations);
}

void MainMenuButton::Setup(game::MenuPartType type, std::string buttonName, Ref<Sprite> lockedIcon,
                           Ref<Sprite> icon) {
  menuPartType = type;
  buttonNameText->SetText(std::move(buttonName));
  mainMenuSprite = icon;
  lockSprite = lockedIcon;
  // This shows the open icon without touching isPartLocked, so a tab that is set up again while
  // locked would look open and still refuse.
  SetSprite(icon);
}

void MainMenuButton::SetSprite(Ref<Sprite> sprite) {
  iconImage->SetSprite(sprite);
  // The open and locked icons may differ in size, so the image is fitted to each new sprite.
  iconImage->SetNativeSize();
}

void MainMenuButton::LockByLevel(int level) {
  lockedByLevel = level;
  isPartLocked = true;
  SetSprite(lockSprite);
}

void MainMenuButton::UnlockMenuPart() {
  // lockedByLevel keeps its old value, so it means something only while the tab is locked.
  isPartLocked = false;
  SetSprite(mainMenuSprite);
}

void MainMenuButton::Select() {
  BaseAnimationExtensions::Show(selectButtonAnimations);
  // The selected tab overlaps its neighbours.
  Object().SetAsLastSibling();
}

void MainMenuButton::Deselect() { BaseAnimationExtensions::Hide(selectButtonAnimations); }

void MainMenuButton::PlayComingSoonAnimations() {
  if (!isPartLocked) return;
  // Removes the notice of the previous press, so that quick presses do not stack several.
  if (shownLabel) shownLabel->Kill();
  shownLabel = Instantiate(*comingSoonLabelPrefab, Object());
  shownLabel->Play();
  // A lock by level 5 names that level in the text; NEVER (-1) or level 1000 falls outside the
  // range and leaves the template's own text.
  if (lockedByLevel >= 1 && lockedByLevel <= LAST_ANNOUNCED_LEVEL)
    shownLabel->SetText(ZorbelController::GetLocalizedString(UNLOCKED_TEXT_KEY, {lockedByLevel}));
}

void MainMenuSeparatorPanel::WhenStarted() {
  // Screen sizes are in pixels but the panel's height is in canvas units, hence the division. With
  // a height of 2400, a safe height of 2280 and a scale factor of 2, the panel grows by 120 / 2 =
  // 60.
  const float unsafePixels = static_cast<float>(Screen::Height()) - Screen::SafeArea().Size().y;
  Rectangle().SetHeight(Rectangle().Height() + unsafePixels / GetComponentInParents<Canvas>()->ScaleFactor());
}

}  // namespace game
