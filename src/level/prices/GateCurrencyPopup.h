#pragma once

#include "level/prices/BaseCurrencyPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;

/// One currency of a price: its icon, and what is missing or else "delivered/needed".
class CurrencyCounter : public Component {
 public:
  void Initialize(CurrencyType type, Ref<Sprite> sprite, int currentValue, int neededValue,
                  bool showsLostValue);
  void UpdateCounter(int currentValue);
  CurrencyType ResourceType() const { return resourceType; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> currencyItem;
  Ref<Label> currencyText;

  CurrencyType resourceType = CurrencyType::None;
  int maxValue = 0;
  bool isShowLostValue = true;

  STEELHOLD_FIELDS(CurrencyCounter, Component, currencyItem, currencyText)
};

/// A price in several currencies, one to a line. Of exactly three, the two smaller share the second line.
class GateCurrencyPopup : public BaseCurrencyPopup {
 public:
  void Initialize(const Amounts& currentResourceAmount, const Amounts& maxResourceAmount, bool isReinitialize,
                  bool isNeedShow) override;
  void UpdateValue(CurrencyType resourceType, int amount) override;
  void Hide(Callback<> onHidden = {}) override;
  bool IsShown() const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void CreateCounters(const Amounts& delivered, const Amounts& needed);

  bool isShowLostValue = true;
  /// Holds nothing but the lines.
  Ref<SceneObject> currencyRoot;
  Ref<SceneObject> horizontalGroup;
  Ref<CurrencyCounter> currencyCounter;
  Ref<BaseAnimation> showAnimation;

  std::vector<Ref<CurrencyCounter>> currencyCounters;

  STEELHOLD_FIELDS(GateCurrencyPopup, BaseCurrencyPopup, isShowLostValue, currencyRoot, horizontalGroup,
                   currencyCounter, showAnimation)
};

}  // namespace game
