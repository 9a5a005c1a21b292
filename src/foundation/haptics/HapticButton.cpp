/*
 * Wires two components to the click of the Button on their own object: one asks HapticsManager for
 * a pulse, the other flips its vibration switch.
 */
#include "foundation/haptics/HapticButton.h"

#include "engine/ui/Button.h"
#include "foundation/buttons/ChangeImageButtonComponent.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {

STEELHOLD_REGISTER(HapticButton)

void HapticButton::WhenCreated() {
  if (auto* button = GetComponent<Button>()) {
    button->OnClick.Subscribe(this, [this] { HapticsManager::Haptic(hapticType); });
  }
}

STEELHOLD_REGISTER(HapticSettingsButton)

void HapticSettingsButton::Validate(Validator& validator) const {
  // WhenCreated uses the Button without a null check, so it relies on this rule.
  validator.Require(GetComponent<Button>(), "a HapticSettingsButton needs a Button on its object");
}

void HapticSettingsButton::WhenCreated() {
  if (auto* images = GetComponent<ChangeImageButtonComponent>())
    images->ChangeImage(HapticsManager::IsHapticEnable());
  // The switch is read at the click, not at creation, so a change made elsewhere in between is
  // respected.
  GetComponent<Button>()->OnClick.Subscribe(
      this, [] { HapticsManager::SetHapticEnable(!HapticsManager::IsHapticEnable()); });
}

}  // namespace game
