#pragma once

// General bases for menus and end-of-level screens that pay in the value bar's coins. A template may use any
// of them directly.

#include "foundation/rewards/CoinAnimation.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class EffectHandler;
struct EffectGenerateInfo;

struct EndLevelInfo : BaseWindowInfo {
  int coinsCount = 0;
};

struct ReviveWindowInfo : BaseWindowInfo {
  float percent = 0;
};

class BaseMenuWindow : public BaseWindow {
 protected:
  void WhenCreated() override;
  virtual void SettingsButton_OnClick() {}

 private:
  Ref<Button> settingsButton;

  STEELHOLD_FIELDS(BaseMenuWindow, BaseWindow, settingsButton)
};

class BaseProgressBar : public Component {
 public:
  virtual void Show() {}
  virtual void Hide(bool /*isImmediately*/ = false) {}

  STEELHOLD_FIELDS(BaseProgressBar, Component)
};

class ClaimButton : public Component {
 public:
  engine::Button& Button() const { return *button; }
  void SetText(std::string text);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<engine::Button> button;
  Ref<Label> buttonText;

  STEELHOLD_FIELDS(ClaimButton, Component, button, buttonText)
};

/// Shows the coins of its `EndLevelInfo`, and lets the player claim them once. With a coin label they fly
/// to the first value bar before the claim is reported.
class BaseEndLevelWindow : public BaseWindow {
 public:
  /// With the amount claimed.
  static inline GlobalEvent<game::WindowType, int> OnClaimClicked;
  /// Where coins start that fly through the world.
  static inline Global<Vec3> CoinBarWorldPosition;

  void Show(WindowInfoPtr screenInfo = nullptr) override;

 protected:
  void WhenCreated() override;
  virtual void ClaimAll();
  virtual void ClaimButton_OnClick();
  void StartCoinsAnimations(Callback<> callback);

  Ref<ClaimButton> claimButton;

 private:
  int CoinsCount() const;
  void ShowReward();
  void TakeFromReward(int share);

  Ref<Label> coinText;
  /// Whether the label counts down as the coins leave.
  bool isNeedUseCoinTextInAnimation = false;
  /// Stands before the number.
  std::string addedTextInCoins;
  Ref<SceneObject> coinImage;
  Ref<SceneObject> coinAnimationStartTransform;
  std::shared_ptr<EffectGenerateInfo> shineEffectGenerateInfo;
  bool isUiAnimation = true;
  /// The value bar's own unless set.
  std::optional<CoinAnimationInfo> currentCoinAnimationInfo;

  int screenReward = 0;
  Ref<EffectHandler> currentEffect;

  STEELHOLD_FIELDS(BaseEndLevelWindow, BaseWindow, claimButton, coinText, isNeedUseCoinTextInAnimation,
                   addedTextInCoins, coinImage, coinAnimationStartTransform, shineEffectGenerateInfo,
                   isUiAnimation, currentCoinAnimationInfo)
};

class BaseBonusBaseEndWindow : public BaseEndLevelWindow {
 protected:
  void WhenCreated() override;

 private:
  static constexpr const char* CLAIM_BUTTON_TEXT = "CLAIM";

  STEELHOLD_FIELDS(BaseBonusBaseEndWindow, BaseEndLevelWindow)
};

class BaseLoseWindow : public BaseEndLevelWindow {
 protected:
  void WhenCreated() override;

 private:
  static constexpr const char* LEVEL_LOSED = "LEVEL FAILED";

  Ref<Label> loseText;

  STEELHOLD_FIELDS(BaseLoseWindow, BaseEndLevelWindow, loseText)
};

}  // namespace game
