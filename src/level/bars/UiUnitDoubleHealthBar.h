#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "level/bars/BaseUiHealthBar.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// A bar on screen whose lost part stays for a moment as a red trail. It does nothing until it has a unit.
class UiUnitDoubleHealthBar : public BaseUiHealthBar {
 public:
  void Initialize(IHealthable& unit) override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

  Ref<BaseAnimation> showHideAnimation;

 private:
  void ChangeFactor(float factor);
  void SetFill(float factor);
  void StartRedHealth();
  void DisableRedHealth(Ref<Image> trail);

  Ref<Image> healthImage;
  /// Copied for each trail. It lies where `healthImage` does.
  Ref<Image> redHealthImage;
  /// Optional: the health as a number.
  Ref<Label> healthText;
  AnimationInfo changeHealthAnimationInfo;
  AnimationInfo fadeRedHealthAnimationInfo;
  /// A trail fades after this many seconds without a change, or at the latest at the age that follows.
  float minDurationForHideRedHealth = 0.5f;
  float maxShowTimeRedHealth = 2;

  float currentHealthFactor = 1;
  float startRedHealthFactor = 0;
  Ref<Image> currentRedHealthImage;
  Tween fillTween, quietSpell, trailLife;

  STEELHOLD_FIELDS(UiUnitDoubleHealthBar, BaseUiHealthBar, showHideAnimation, healthImage, redHealthImage,
                   healthText, changeHealthAnimationInfo, fadeRedHealthAnimationInfo,
                   minDurationForHideRedHealth, maxShowTimeRedHealth)
};

/// The main base's bar. It binds itself to each level's base, and shows for a while after every hit.
class PlayerBaseBar : public UiUnitDoubleHealthBar {
 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void BindToMainBase();
  void MainBase_OnTakeDamage();

  float delayForHideHealthBar = 3;  // seconds

  float currentTimeToHide = 0;

  STEELHOLD_FIELDS(PlayerBaseBar, UiUnitDoubleHealthBar, delayForHideHealthBar)
};

}  // namespace game
