#pragma once

#include "engine/ui/Layout.h"
#include "menu/widgets/UiUpgradedParameter.h"

namespace game {

class CustomButton;
class UpgradedTowerController;

/// A tower's fighting numbers, each with what the next level adds. It opens to show more of them, until the
/// next touch anywhere. A number that the tower does not have is left out.
class TowerParametersPanel : public Component {
 public:
  /// With whether the detailed view is open now.
  Event<bool> OnMoreStateChanged;

  /// `place` is the template of the tower's place; null shows no numbers.
  void Setup(const UpgradedTowerController* place, int starsCount, int upgradeLevel, bool isNeedAnimate);
  void ShowMore();
  void HideMore();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  /// All below it, unless listed.
  std::vector<Ref<UiCharacterParameter>> uiCharacterParameters;
  Ref<CustomButton> openMoreButton;
  Ref<CustomButton> lockScreenButton;
  Ref<BaseAnimation> showMoreAnimations;

  STEELHOLD_FIELDS(TowerParametersPanel, Component, uiCharacterParameters, openMoreButton, lockScreenButton,
                   showMoreAnimations)
};

/// A tower's combat power. At the last level, where no gain stands beside it, its row has other margins.
class CombatPowerUiUpgradedParameter : public UiUpgradedParameter {
 public:
  void InitializeParameters(float value, float additionalValue, bool isNeedAnimate,
                            bool isMaxUpgrades) override;
  void UpdatePreviousParameters(float value, float additionalValue,
                                const std::string& mainValuePostfix) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<LinearLayout> horizontalLayoutGroup;
  float maxLevelLeftRightOffset = 0;

  Padding defaultPadding;
  bool isNextUpgradeMax = false;

  STEELHOLD_FIELDS(CombatPowerUiUpgradedParameter, UiUpgradedParameter, horizontalLayoutGroup,
                   maxLevelLeftRightOffset)
};

}  // namespace game
