#pragma once

#include "engine/audio/Haptics.h"
#include "foundation/Prelude.h"

namespace game {

/// Pulses at each click of the button on its object; without one it does nothing.
class HapticButton : public Component {
 protected:
  void WhenCreated() override;

 private:
  HapticKind hapticType = HapticKind::Selection;

  STEELHOLD_FIELDS(HapticButton, Component, hapticType)
};

/// Toggles the vibration switch at each click. A `ChangeImageButtonComponent` on the same object shows its
/// first image while the switch is on.
class HapticSettingsButton : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  STEELHOLD_FIELDS(HapticSettingsButton, Component)
};

}  // namespace game
