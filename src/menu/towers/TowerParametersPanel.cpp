/*
 * Spreads a tower's numbers over a set of lines, one parameter type to a line, and opens and
 * closes the detailed view. Setup compares the numbers of the current level with those of the next
 * and gives each line its value and the difference. The combat power line builds on the common
 * upgraded parameter: it remembers whether the last level is reached and sets the margins of its
 * row by that.
 */
#include "menu/towers/TowerParametersPanel.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/upgrades/DefenceUnitUpgrades.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"

namespace game {

STEELHOLD_REGISTER(TowerParametersPanel)
STEELHOLD_REGISTER(CombatPowerUiUpgradedParameter)

void TowerParametersPanel::WhenLoaded() {
  // A list that was filled beforehand is kept; the children are searched only when it is empty.
  if (uiCharacterParameters.empty()) uiCharacterParameters = GetComponentsInChildren<UiCharacterParameter>();
}

void TowerParametersPanel::Validate(Validator& validator) const {
  validator.Require(openMoreButton && lockScreenButton && showMoreAnimations,
                    "it needs the detailed view's two buttons and its animation");
}

void TowerParametersPanel::WhenCreated() {
  openMoreButton->OnClick.Subscribe(this, &TowerParametersPanel::ShowMore);
  lockScreenButton->OnClick.Subscribe(this, &TowerParametersPanel::HideMore);
}

void TowerParametersPanel::Setup(const UpgradedTowerController* place, int starsCount, int upgradeLevel,
                                 bool isNeedAnimate) {
  DefenceUnitUpgrades::Parameters now, next;
  bool isLastLevel = true;
  if (place) {
    // Both calls receive isLastLevel, so the current level is asked last: its answer is the one
    // that the lines are given.
    next = place->DefenceUnitUpgrades().GetAllParameters(starsCount, upgradeLevel + 1, *place, isLastLevel);
    now = place->DefenceUnitUpgrades().GetAllParameters(starsCount, upgradeLevel, *place, isLastLevel);
  }
  for (const Ref<UiCharacterParameter>& line : uiCharacterParameters) {
    const CharacterParameterType type = line->CharacterParameterType();
    const float* value = now.Find(type);
    // A line that was hidden for one tower comes back for the next that has its number, since this
    // is set both ways.
    line->Object().SetActive(value != nullptr);
    // With 50 now and 65 at the next level the line gets 50 and a gain of 15. If the next level
    // lacks the type, the current value stands in and the gain is 0.
    if (value)
      line->InitializeParameters(*value, next.ValueOr(type, *value) - *value, isNeedAnimate, isLastLevel);
  }
}

void TowerParametersPanel::ShowMore() {
  // Switched on together with the detailed view, because a press on this button is what closes it.
  lockScreenButton->Object().SetActive(true);
  showMoreAnimations->Show();
  OnMoreStateChanged.Raise(true);
}

void TowerParametersPanel::HideMore() {
  lockScreenButton->Object().SetActive(false);
  showMoreAnimations->Hide();
  OnMoreStateChanged.Raise(false);
}

void CombatPowerUiUpgradedParameter::Validate(Validator& validator) const {
  UiUpgradedParameter::Validate(validator);
  validator.Require(horizontalLayoutGroup, "it needs its row");
}

// The original margins are kept here because UpdatePreviousParameters overwrites those of the row.
void CombatPowerUiUpgradedParameter::WhenCreated() { defaultPadding = horizontalLayoutGroup->padding; }

void CombatPowerUiUpgradedParameter::InitializeParameters(float value, float additionalValue,
                                                          bool isNeedAnimate, bool isMaxUpgrades) {
  // Stored before the base call, so that an update of the row made during it already sees the new
  // flag.
  isNextUpgradeMax = isMaxUpgrades;
  UiUpgradedParameter::InitializeParameters(value, additionalValue, isNeedAnimate, isMaxUpgrades);
}

void CombatPowerUiUpgradedParameter::UpdatePreviousParameters(float value, float additionalValue,
                                                              const std::string& mainValuePostfix) {
  UiUpgradedParameter::UpdatePreviousParameters(value, additionalValue, mainValuePostfix);
  Padding& padding = horizontalLayoutGroup->padding;
  // Starting from the defaults keeps the margins of a tower at its last level from staying on when
  // another tower is shown. Only left and right are replaced; top and bottom keep their values.
  padding = defaultPadding;
  if (isNextUpgradeMax) padding.left = padding.right = maxLevelLeftRightOffset;
}

}  // namespace game
