/*
 * Shows a parameter's value and its gain, either at once or by counting from the value shown
 * before. InitializeTexts comes first, since each number is put through the pattern it stores;
 * UiCharacterParameter makes both calls itself. An animated call hides the gain and starts the
 * count, whose end stores the new numbers and brings back a gain above zero.
 */
#include "menu/widgets/UiUpgradedParameter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "foundation/animation/BaseAnimation.h"
#include "menu/widgets/Flourishes.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

// At most two decimals, and none for a whole number: 2.50 gives 2.5.
std::string ShortNumber(float value) { return FillPattern("{0:0.##}", {value}); }

// Cuts the fraction off instead of rounding: 0.127 gives 12. The allowance is added after the
// multiplication, so it is a thousandth of a percent and does not lift 12.7 to 13.
float WholePercent(float share) {
  // 0.06 - 0.05 comes out a hair below 0.01, and is still one percent.
  constexpr float ROUNDING_ALLOWANCE = 1e-3f;
  return std::trunc(share * 100 + ROUNDING_ALLOWANCE);
}

}  // namespace

STEELHOLD_REGISTER(UiUpgradedParameter)
STEELHOLD_REGISTER(UiCharacterParameter)

void UiUpgradedParameter::InitializeTexts(std::string parameterName, std::string valuePatternString) {
  if (parameterNameText) parameterNameText->SetText(std::move(parameterName));
  patternString = std::move(valuePatternString);
}

void UiUpgradedParameter::InitializeParameters(float value, float additionalValue, bool isNeedAnimate,
                                               bool isMaxUpgrades) {
  // A count under way is finished first, so that two counts do not write to the same label by
  // turns.
  changeParametersTween.Complete();
  const bool hasGain = additionalValue > 0;
  if (isNeedAnimate) {
    CountUp(value, additionalValue);
    // Without a gain the line does not swell, unless the upgrades are at their maximum.
    if (!isMaxUpgrades && !hasGain) return;
    for (const auto& punch : upgradeAnimations) {
      // One that is running is left alone, as Play would start it over.
      if (!punch->IsPlaying()) punch->Play();
    }
    return;
  }

  // The gain is switched on first, or its animation would hide it again on being created.
  SetGainActive(hasGain);
  showHideAdditionalValueAnimation->Stop();
  if (hasGain) {
    showHideAdditionalValueAnimation->Show(true);
  } else {
    showHideAdditionalValueAnimation->Hide(true);
  }
  UpdatePreviousParameters(value, additionalValue, valuePostfix);
}

// Stores where the next count begins and writes the exact value. A count to 12.5 ends on 13, being
// rounded up, and settles at 12.5 here.
void UiUpgradedParameter::UpdatePreviousParameters(float value, float additionalValue,
                                                   const std::string& mainValuePostfix) {
  previousValue = value;
  previousAdditionalValue = additionalValue;
  additionalValueText->SetText("+" + ShortNumber(additionalValue));
  ChangeValueText(value, mainValuePostfix);
}

void UiUpgradedParameter::ChangeValueText(float value, const std::string& postfix) {
  const std::string number = ShortNumber(value);
  valueText->SetText(FillPattern(patternString, {number}) + postfix);
  // Done at each step of a count too, as the number's width can change.
  if (updatedTransform) LayoutRule::Rebuild(*updatedTransform);
}

void UiUpgradedParameter::ChangeParameterText(float value, float interpolation,
                                              const std::string& mainValuePostfix) {
  const float share = std::clamp(interpolation, 0.f, 1.f);
  // Rounding up keeps the count in whole numbers: from 10 to 20, a share of 0.25 gives 12.5 and
  // shows 13.
  ChangeValueText(std::ceil(previousValue + share * (value - previousValue)), mainValuePostfix);
}

void UiUpgradedParameter::Validate(Validator& validator) const {
  validator.Require(valueText && additionalValueText && showHideAdditionalValueAnimation,
                    "a parameter line needs its value, its gain and the gain's animation");
}

void UiUpgradedParameter::CountUp(float value, float additionalValue) {
  showHideAdditionalValueAnimation->Hide(false, {this, [this] { SetGainActive(false); }});
  const auto count = [this, value](float share) {
    // A value that stays must not flicker to the next whole number.
    if (value != previousValue) ChangeParameterText(value, share, valuePostfix);
  };
  const AnimationInfo& timing = changeParameterTextAnimationInfo;
  changeParametersTween = timing.Between(this, 0.f, 1.f, count).LinkTo(Object());
  // The new numbers are stored only now, because each step measures from `previousValue`; changing
  // it earlier would move the start of the running count.
  changeParametersTween.OnComplete(this, [this, value, additionalValue] {
    if (additionalValue > 0) {
      SetGainActive(true);
      showHideAdditionalValueAnimation->Show();
    }
    UpdatePreviousParameters(value, additionalValue, valuePostfix);
  });
}

void UiUpgradedParameter::SetGainActive(bool isActive) {
  if (upgradeArrowImage) upgradeArrowImage->Object().SetActive(isActive);
  additionalValueText->Object().SetActive(isActive);
}

void UiCharacterParameter::InitializeParameters(float value, float additionalValue, bool isNeedAnimate,
                                                bool isMaxUpgrades) {
  // This chance comes as a share and is shown in percent, with value and gain cut separately:
  // 0.155 and 0.05 show as 15% and +5. The postfix is set before the base call, which adds it to
  // the value's text.
  if (type == game::CharacterParameterType::CriticalChance) {
    valuePostfix = "%";
    value = WholePercent(value);
    additionalValue = WholePercent(additionalValue);
  }
  const CommonCharacterParameterData& data = CommonObjectsData::GetParameterData(type);
  iconImage->SetSprite(data.upgradeIconSprite);
  InitializeTexts(data.Name(), "{0}");
  UiUpgradedParameter::InitializeParameters(value, additionalValue, isNeedAnimate, isMaxUpgrades);
}

}  // namespace game
