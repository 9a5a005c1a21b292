#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;
class ScalePunch;

/// One line of a card's numbers: the value, and what the next level would add. A change can be counted up,
/// and a new one first completes the count that is running. Values show at most two decimals.
class UiUpgradedParameter : public Component {
 public:
  /// The pattern has one place, `{0}`, for the value.
  void InitializeTexts(std::string parameterName, std::string valuePatternString);
  virtual void InitializeParameters(float value, float additionalValue, bool isNeedAnimate,
                                    bool isMaxUpgrades);
  /// Writes both numbers as they are. The next count starts from `value`.
  virtual void UpdatePreviousParameters(float value, float additionalValue,
                                        const std::string& mainValuePostfix);
  void ChangeValueText(float value, const std::string& postfix);
  /// Shows the whole number that lies that share of the way from the previous value.
  void ChangeParameterText(float value, float interpolation, const std::string& mainValuePostfix);

 protected:
  void Validate(Validator& validator) const override;

  /// Optional.
  Ref<Label> parameterNameText;
  Ref<Label> valueText;
  Ref<Label> additionalValueText;
  AnimationInfo changeParameterTextAnimationInfo;
  /// Optional.
  Ref<Image> upgradeArrowImage;
  Ref<BaseAnimation> showHideAdditionalValueAnimation;
  std::vector<Ref<ScalePunch>> upgradeAnimations;
  /// Optional: laid out anew whenever the value changes.
  Ref<SceneObject> updatedTransform;
  std::string patternString = "{0}";
  std::string valuePostfix;

  float previousValue = 0;
  float previousAdditionalValue = 0;

 private:
  void CountUp(float value, float additionalValue);
  void SetGainActive(bool isActive);

  Tween changeParametersTween;

  STEELHOLD_FIELDS(UiUpgradedParameter, Component, parameterNameText, valueText, additionalValueText,
                   changeParameterTextAnimationInfo, upgradeArrowImage, showHideAdditionalValueAnimation,
                   upgradeAnimations, updatedTransform, patternString, valuePostfix)
};

/// The line of one fighting parameter, which brings its own icon and name. A chance shows in whole percent.
class UiCharacterParameter : public UiUpgradedParameter {
 public:
  game::CharacterParameterType CharacterParameterType() const { return type; }
  void InitializeParameters(float value, float additionalValue, bool isNeedAnimate,
                            bool isMaxUpgrades) override;

 private:
  game::CharacterParameterType type = game::CharacterParameterType::Damage;
  Ref<Image> iconImage;

  STEELHOLD_FIELDS(UiCharacterParameter, UiUpgradedParameter, type, iconImage)
};

}  // namespace game
