#pragma once

#include <string>
#include <vector>

#include "battlefield/upgrades/UpgradeInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// One line of an `UpgradeUnitPopup`: "+4 DAMAGE".
class UpgradeUnitPopupItem : public Component {
 public:
  static constexpr std::string_view DEGREE_SYMBOL = "<sprite=0>";

  void Initialize(const ChangedUnitParameter& parameter, TowerUnitType towerType);
  void Show();
  void Hide();

  /// A share as a percentage, an angle with its sign, and any other number to two decimals at most.
  static std::string ValueText(const ChangedUnitParameter& parameter);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> icon;
  Ref<Label> text;
  Ref<BaseAnimation> showScaleAnimation;
  Ref<BaseAnimation> hideFadeAnimation;

  STEELHOLD_FIELDS(UpgradeUnitPopupItem, Component, icon, text, showScaleAnimation, hideFadeAnimation)
};

/// Lists over a tower what its new star has added, a line at a time, and fades a moment after the latest.
class UpgradeUnitPopup : public Component {
 public:
  /// Replaces the lines.
  void Initialize(const std::vector<ChangedUnitParameter>& changedUnitParameters,
                  TowerUnitType upgradedUnitType);
  void Show();

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Hide();

  Ref<UpgradeUnitPopupItem> itemPrefab;
  Ref<SceneObject> container;
  Ref<BaseAnimation> showAnimation;
  /// Real seconds.
  float delayBetweenShowParameters = 0.15f;
  float delayToHidePopup = 1.5f;

  std::vector<Ref<UpgradeUnitPopupItem>> spawnedItems;
  Tween hideTween;

  STEELHOLD_FIELDS(UpgradeUnitPopup, Component, itemPrefab, container, showAnimation,
                   delayBetweenShowParameters, delayToHidePopup)
};

}  // namespace game
