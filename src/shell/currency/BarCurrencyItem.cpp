/*
 * Shows the amount of one currency in a bar that slides in, bounces when the amount changes and
 * can hide itself after a delay. `Initialize` comes first, since positioning and the events depend
 * on the currency type. `SetValue` then brings the bar back if needed and restarts the delay,
 * unless the bar is held open. When the delay ends the bar hides, and it may then destroy itself.
 */
#include "shell/currency/BarCurrencyItem.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(BarCurrencyItem)

void BarCurrencyItem::Validate(Validator& validator) const {
  validator.Require(text && image && transformToScale && moveAnimation && flyUiCurrencyPosition,
                    "a link is missing");
}

void BarCurrencyItem::Initialize(CurrencyType type, int amount, bool shouldHideBar) {
  resourceType = type;
  currentValue = amount;
  shouldHideOverTime = shouldHideBar;
  image->SetSprite(CommonObjectsData::GetCurrencyData(type).mainIcon);
  image->SetNativeSize();
  text->SetText(std::to_string(amount));
  SetupPosition();
  Show();
}

void BarCurrencyItem::SetupPosition() {
  RectTransform& icon = image->Rectangle();
  // A currency without an entry keeps the icon where it is.
  if (const float* x = xAnchoredPositionByResourceType.Find(resourceType))
    icon.SetAnchoredPosition({*x, icon.AnchoredPosition().y});
}

void BarCurrencyItem::Show(bool isCanHideOverTime) {
  tryHideTween.Kill();
  isHeld = !isCanHideOverTime;
  if (isCanHideOverTime && shouldHideOverTime) {
    RestartHideDelay();
    if (auto* bar = GetComponentInParents<CurrencyItemsController>())
      bar->SetAsLastActiveSibling(resourceType);
  }
  // A bar that is already showing gets its new delay above but does not play the animation again.
  if (std::exchange(isShowed, true)) return;
  moveAnimation->Stop();
  moveAnimation->Show();
}

void BarCurrencyItem::Hide(Callback<> callback) {
  isShowed = false;
  isHeld = false;
  moveAnimation->Hide(false, {this, [this, callback = std::move(callback)] {
                                // `Show` may have been called while the bar was still sliding out,
                                // and then it must keep its place.
                                if (!isShowed) Object().SetAsLastSibling();
                                callback();
                                OnHiddenCallback.Raise(resourceType);
                              }});
}

void BarCurrencyItem::RestartHideDelay() {
  tryHideTween.Kill();
  tryHideTween = After(hideDelay, this, &BarCurrencyItem::HideOverTime).OnRealTime();
}

void BarCurrencyItem::HideOverTime() {
  Hide({this, [this] {
          if (!isHideWithDestroy) return;
          OnAutoDestroyed.Raise(resourceType);
          Object().Destroy();
        }});
}

void BarCurrencyItem::SetValue(int amount, bool isInstant) {
  if (shouldHideOverTime && !isHeld) {
    if (!isShowed) Show();
    RestartHideDelay();
  }
  // Dropping the old pulses loses no money, because `currentValue` already holds the full amount.
  pulses.Kill();
  // Subtracting as double keeps the difference of two distant ints from overflowing.
  const int change = ToInt(static_cast<double>(amount) - currentValue);
  currentValue = amount;
  // Spending gives a negative change, so it lands here and is shown at once.
  if (change < PULSE_COUNT || isInstant) {
    AddCurrency(change);
    return;
  }
  pulses = Sequence(this).OnRealTime();
  for (int i = 0; i < PULSE_COUNT; i++) {
    pulses.InsertCallback(static_cast<float>(i) * PULSE_INTERVAL,
                          {this, [this, change] { AddCurrency(change / PULSE_COUNT); }});
  }
}

void BarCurrencyItem::AddCurrency(int value) {
  if (value > 0 && !moveAnimation->IsShow()) moveAnimation->Show();
  text->SetText(std::to_string(currentValue));

  const auto scaleTo = [this](float scale) {
    return scaleAnimationInfo.Scale(*transformToScale, scale).LinkTo(Object());
  };
  bounce.Kill();
  // The way back to 1 is stored in `bounce` too, so that the next change can stop either half.
  bounce = scaleTo(endScale).OnComplete(this, [this, scaleTo] { bounce = scaleTo(1); });
}

}  // namespace game
