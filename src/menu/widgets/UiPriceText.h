#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Label;
}

namespace game {

class BaseAnimation;

/// A price, or what is held against what is needed. It changes colour while the player cannot pay. Its
/// template is cards/Price.
class UiPriceText : public Component {
 public:
  void SetCount(int count, int neededCount);
  /// The colour follows the stored amount of `checkCurrencyForColor`, if that is set.
  void SetCount(int neededCount);
  void CheckPriceColor(int count, int needed);

  bool IsShown() const;
  void Show();
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Label> priceText;
  CurrencyType checkCurrencyForColor = CurrencyType::None;
  Color pricesTextDisabledColor;
  Ref<BaseAnimation> showHideAnimation;

  STEELHOLD_FIELDS(UiPriceText, Component, priceText, checkCurrencyForColor, pricesTextDisabledColor,
                   showHideAnimation)
};

}  // namespace game
