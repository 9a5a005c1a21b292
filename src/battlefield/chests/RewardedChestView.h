#pragma once

#include <vector>

#include "battlefield/chests/BaseChest.h"
#include "shell/currency/CurrencyValue.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One currency on a chest's sign: its icon and its amount.
class ChestCurrencyItem : public Component {
 public:
  /// A `size` of 0 keeps the label's own.
  void Initialize(CurrencyValue currencyValue, float size);
  /// Counts over to the new amount.
  void ChangeText(int newValue);

  CurrencyType Currency() const { return currency; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Show(int value);

  Ref<Image> image;
  Ref<Label> text;
  AnimationInfo changeTextAnimationInfo;
  /// How far it swells while it counts.
  float changePunch = 0;

  CurrencyType currency = CurrencyType::None;
  int currentCurrencyValue = 0;

  STEELHOLD_FIELDS(ChestCurrencyItem, Component, image, text, changeTextAnimationInfo, changePunch)
};

/// The sign over a chest, which says what is inside, and the ring that fills while a rewarded chest is being
/// opened. It has room for one or two currencies, and shows no others.
class RewardedChestView : public Component {
 public:
  void Initialize(const BaseChest::Contents& contents);
  /// Counts over to the new amounts, or starts afresh if the currencies differ.
  void ChangeText(const BaseChest::Contents& contents);

  void StartOpen(float openTime, Callback<> callback);
  void StopOpen();
  void Hide();

  Image& OpenProgressImage() const { return *openProgressImage; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> openProgressImage;
  Ref<SceneObject> verticalGroup;
  Ref<ChestCurrencyItem> currencyItemPrefab;
  /// For two currencies, and for one.
  MinMaxValue textSize;

  std::vector<Ref<ChestCurrencyItem>> currencyItems;
  Tween fill;

  STEELHOLD_FIELDS(RewardedChestView, Component, openProgressImage, verticalGroup, currencyItemPrefab,
                   textSize)
};

}  // namespace game
