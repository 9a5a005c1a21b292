/*
 * Gives menus and end-of-level screens their shared behaviour. An end-level window reads its coins
 * from the info it was shown with and prints them. A claim then either reports at once or first
 * sends the coins flying through the window manager, whose end callback makes the report. The
 * subclasses here only fill in a fixed text after the base has been set up.
 */
#include "shell/windows/WindowKit.h"

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/effects/EffectHandler.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "shell/windows/ValueCollectedAnimation.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(BaseMenuWindow)
STEELHOLD_REGISTER(BaseProgressBar)
STEELHOLD_REGISTER(ClaimButton)
STEELHOLD_REGISTER(BaseEndLevelWindow)
STEELHOLD_REGISTER(BaseBonusBaseEndWindow)
STEELHOLD_REGISTER(BaseLoseWindow)

void BaseMenuWindow::WhenCreated() {
  if (settingsButton) settingsButton->OnClick.Subscribe(this, &BaseMenuWindow::SettingsButton_OnClick);
}

void ClaimButton::Validate(Validator& validator) const {
  validator.Require(button && buttonText, "it needs a button and a label");
}

void ClaimButton::SetText(std::string text) { buttonText->SetText(std::move(text)); }

void BaseEndLevelWindow::WhenCreated() {
  if (claimButton) claimButton->Button().OnClick.Subscribe(this, &BaseEndLevelWindow::ClaimButton_OnClick);
  if (shineEffectGenerateInfo) currentEffect = shineEffectGenerateInfo->CreateAndPlayEffect();
}

void BaseEndLevelWindow::Show(WindowInfoPtr screenInfo) {
  // The base goes first because it stores the info that `CoinsCount` reads.
  BaseWindow::Show(std::move(screenInfo));
  screenReward = CoinsCount();
  ShowReward();
}

int BaseEndLevelWindow::CoinsCount() const {
  const auto* info = Info<EndLevelInfo>();
  // An info of another type, or none, counts as 0 coins.
  return info ? info->coinsCount : 0;
}

void BaseEndLevelWindow::ShowReward() {
  if (coinText) coinText->SetText(addedTextInCoins + std::to_string(screenReward));
}

// The amount is read from the info again, since `screenReward` may have counted down to 0 by now.
void BaseEndLevelWindow::ClaimAll() { OnClaimClicked.Raise(windowType, CoinsCount()); }

void BaseEndLevelWindow::ClaimButton_OnClick() {
  // Disabled before anything else, so that a second click during the flight cannot claim again.
  claimButton->Button().SetEnabled(false);
  if (coinText) {
    StartCoinsAnimations({this, &BaseEndLevelWindow::ClaimAll});
  } else {
    ClaimAll();
  }
}

void BaseEndLevelWindow::StartCoinsAnimations(Callback<> callback) {
  // Starts the countdown from the full amount, whatever an earlier flight left.
  screenReward = CoinsCount();
  const SceneObject& start = coinAnimationStartTransform ? *coinAnimationStartTransform : Object();
  // No bar index is given, so the first bar is used. A flight through the world starts at
  // `CoinBarWorldPosition`, which must be set by then.
  WindowManager::Instance().StartValueCollectedAnimation(
      {.startAnimationPosition = isUiAnimation ? start.Position() : *CoinBarWorldPosition,
       .reward = screenReward,
       .coinAnimationCallbacks = {.onInitialized = {this, &BaseEndLevelWindow::TakeFromReward},
                                  .animationEnded = std::move(callback)},
       .isUiAnimation = isUiAnimation,
       .newCoinAnimationInfo = currentCoinAnimationInfo});
}

// With 100 coins and shares of 40, 40 and 20, the label shows 60, 20 and 0, and then it disappears
// with its image and the shine effect.
void BaseEndLevelWindow::TakeFromReward(int share) {
  if (!isUiAnimation || !coinText || !isNeedUseCoinTextInAnimation) return;
  screenReward -= share;
  ShowReward();
  if (screenReward > 0) return;
  coinText->Object().SetActive(false);
  if (coinImage) coinImage->SetActive(false);
  Extensions::DestroyGameObject(currentEffect);
}

void BaseBonusBaseEndWindow::WhenCreated() {
  BaseEndLevelWindow::WhenCreated();
  if (claimButton) claimButton->SetText(CLAIM_BUTTON_TEXT);
}

void BaseLoseWindow::WhenCreated() {
  BaseEndLevelWindow::WhenCreated();
  if (loseText) loseText->SetText(LEVEL_LOSED);
}

}  // namespace game
