#pragma once

// The cards on which the opening window shows what a package held, one class for each kind of reward.

#include "foundation/animation/BaseAnimation.h"
#include "menu/packages/PackageRewards.h"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// Floats up from a boosted reward to say what was added, and then destroys itself.
class PackageRewardItemNotification : public Component {
 public:
  void SetText(std::string text);
  void Play();
  void Kill() { Object().Destroy(); }

 private:
  std::vector<Ref<BaseAnimation>> animations;
  Ref<Label> label;

  STEELHOLD_FIELDS(PackageRewardItemNotification, Component, animations, label)
};

/// How the window names a reward while it comes out of the package.
struct RewardNameSettings {
  bool needShowRewardName = false;
  /// The size of the plate behind the name.
  Vec2 rectDelta;
  float maxTextSize = 0;

  STEELHOLD_RECORD(RewardNameSettings, needShowRewardName, rectDelta, maxTextSize)
};

/// One reward in the opening window, which owns it. It only shows: the reward has been granted already.
class PackageRewardUiItem : public Component {
 public:
  void Initialize(PackageReward shownReward);
  /// As it joins the final layout.
  virtual void PrepareForUGotState() {}
  virtual std::string GetRewardName() const { return ""; }

  const PackageReward& Reward() const { return reward; }
  int StartRewardAmount() const { return reward.amount; }
  const RewardNameSettings& NameSettings() const { return rewardNameSettings; }

  void ShowLongAnimation(float endScale, Callback<> callback);
  void ShowFastAnimation(float endScale);
  void ShowAtOnce(float endScale);
  void HideFastAnimation(float endScale);
  /// Runs its callback too.
  void CompleteShowTween() { showTween.Complete(); }

  void PlayHighlightAnimation();
  /// Counts the shown amount up to that many times the reward's.
  void MultiplyTextAmount(int multiplier);
  void PlayBoostAnimation();
  void PlayBoostNotification(int multiplier);

 protected:
  void Validate(Validator& validator) const override;

  /// Fills in the pictures and names.
  virtual void Dress() = 0;
  virtual std::string GetNotificationText(int /*extraAmount*/) const { return ""; }
  void SetMainIconSprite(const Ref<Sprite>& sprite);
  void SetMiniIconSprite(const Ref<Sprite>& sprite);
  void SetMainText(std::string text);

 private:
  int ExtraAmount(int multiplier) const { return ToInt(reward.amount * (multiplier - 1.0)); }
  void SetRewardAmountString(int amount);
  Tween ScaleWith(const AnimationInfo& info, float scale);

  Ref<Image> mainIcon;
  // A kind of reward has only some of these three.
  Ref<Image> miniIcon;
  Ref<Label> mainText;
  Ref<Label> countText;
  /// Optional: plays the boost.
  Ref<Animator> animator;
  AnimationInfo showLongAnimation;
  AnimationInfo showFastAnimation;
  AnimationInfo hideFastAnimation;
  AnimationInfo changeTextAnimationInfo;
  /// Its curve has to come back to 0.
  AnimationInfo highlightAnimation;
  float bounceRelativeScale = 1.05f;
  Ref<Image> blickImage;
  float blickTargetAlpha = 0;
  RewardNameSettings rewardNameSettings;
  Ref<PackageRewardItemNotification> packageRewardItemNotification;

  PackageReward reward;
  Tween showTween;
  Tween highlight;
  float shownScale = 1;

  STEELHOLD_FIELDS(PackageRewardUiItem, Component, mainIcon, miniIcon, mainText, countText, animator,
                   showLongAnimation, showFastAnimation, hideFastAnimation, changeTextAnimationInfo,
                   highlightAnimation, bounceRelativeScale, blickImage, blickTargetAlpha, rewardNameSettings,
                   packageRewardItemNotification)
};

class PackageRewardUiItemCurrency : public PackageRewardUiItem {
 public:
  std::string GetRewardName() const override;

 private:
  void Dress() override;
  std::string GetNotificationText(int extraAmount) const override;

  STEELHOLD_FIELDS(PackageRewardUiItemCurrency, PackageRewardUiItem)
};

class PackageRewardUiItemCharacterUpgrades : public PackageRewardUiItem {
 public:
  std::string GetRewardName() const override;

 private:
  void Dress() override;
  std::string GetNotificationText(int extraAmount) const override;

  STEELHOLD_FIELDS(PackageRewardUiItemCharacterUpgrades, PackageRewardUiItem)
};

class PackageRewardUiItemTowerUpgrades : public PackageRewardUiItem {
 public:
  std::string GetRewardName() const override;

 private:
  void Dress() override;
  std::string GetNotificationText(int extraAmount) const override;

  STEELHOLD_FIELDS(PackageRewardUiItemTowerUpgrades, PackageRewardUiItem)
};

class PackageRewardUiItemTowerSkill : public PackageRewardUiItem {
 public:
  void PrepareForUGotState() override;

 private:
  void Dress() override;

  Ref<Label> descriptionText;

  STEELHOLD_FIELDS(PackageRewardUiItemTowerSkill, PackageRewardUiItem, descriptionText)
};

class PackageRewardUiItemCharacter : public PackageRewardUiItem {
  void Dress() override;

  STEELHOLD_FIELDS(PackageRewardUiItemCharacter, PackageRewardUiItem)
};

}  // namespace game
