#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace game {

class BaseAnimation;

/// The panel that says what the level tutorial wants. It steps aside for the first wave's banner, and
/// switches itself off for a player who needs no tutorial.
class LevelTutorialUiController : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void Hide();
  void WaveStateAnnouncer_OnAnnouncerHided();

  Ref<Label> textLabel;
  Ref<BaseAnimation> showHideTextAnimation;

  STEELHOLD_FIELDS(LevelTutorialUiController, Component, textLabel, showHideTextAnimation)
};

}  // namespace game
