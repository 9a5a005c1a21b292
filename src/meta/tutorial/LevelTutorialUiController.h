#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class BaseAnimation;

class BaseState;

/// The panel that says what the level tutorial wants. It steps aside for the first wave's banner, and
/// switches itself off for a player who needs no tutorial. A step whose goal starts out low on the screen,
/// where the panel would hide it, gets the panel at `raisedPlace` instead.
class LevelTutorialUiController : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition;
  };

  void Hide();
  void WaveStateAnnouncer_OnAnnouncerHided();
  void PlaceFor(const BaseState& state);
  static Placement PlacementOf(const RectTransform& rect);

  Ref<Label> textLabel;
  Ref<BaseAnimation> showHideTextAnimation;
  Ref<RectTransform> panel;
  /// Where the panel goes when the step's goal is low; absent, it never moves.
  Ref<RectTransform> raisedPlace;
  /// The share of the screen's height, from its bottom, that the panel covers in its own place.
  float lowGoalHeight = 0.3f;

  Placement ownPlace;

  STEELHOLD_FIELDS(LevelTutorialUiController, Component, textLabel, showHideTextAnimation, panel, raisedPlace,
                   lowGoalHeight)
};

}  // namespace game
