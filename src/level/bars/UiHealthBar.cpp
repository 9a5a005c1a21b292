/*
 * Slides a bar's fill after a unit's health. EachFrame compares the health with the target in
 * neededHealthFactor, FollowHealth moves that target, and ChangeFactor draws one step, keeps it in
 * currentHealthFactor and decides whether the bar is seen. ChangeFactor reads the connected unit,
 * so Initialize has to store it first.
 */
#include "level/bars/UiHealthBar.h"

#include "combat/effects/EffectHandler.h"
#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "level/enemies/EnemyComponent.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(UiHealthBar)

void UiHealthBar::Validate(Validator& validator) const {
  validator.Require(showHideAnimation && coloredImage, "it needs its showHideAnimation and coloredImage");
  validator.Require(changeHealthPointSpeed > 0, "changeHealthPointSpeed must be above 0");
}

void UiHealthBar::WhenCreated() {
  BossEnemyComponent::OnPrepareToDie.Subscribe(this, [this] { Object().SetActive(false); });
  SaveBaseLevel::OnBossFinallyKilled.Subscribe(this, [this] { Object().SetActive(true); });
}

void UiHealthBar::Initialize(IHealthable& unit) {
  BaseUiHealthBar::Initialize(unit);
  isWatching = unit.WakeOnHealthChange(*this);
  WakeFrames();
  Object().SetActive(true);
  neededHealthFactor = unit.CurrentHealthFactor();
  // neededHealthFactor already holds the real health, so EachFrame slides the fill from 1 down to
  // it.
  ChangeFactor(1);
}

void UiHealthBar::EachFrame() {
  const IHealthable* unit = connectedUnit.Get();
  if (!unit) {
    Object().SetActive(false);
  } else if (!unit->IsAlive()) {
    TryHide();
  } else {
    const float factor = unit->CurrentHealthFactor();
    if (!Extensions::Approximately(factor, neededHealthFactor)) FollowHealth(factor);
    // MoveTowards lands exactly on its target, so this plain comparison does end the slide.
    if (currentHealthFactor != neededHealthFactor) {
      ChangeFactor(
          MoveTowards(currentHealthFactor, neededHealthFactor, changeHealthPointSpeed * Time::Delta()));
      // A slide needs the next frame too, so it must not reach RestFrames below.
      return;
    }
  }
  // Until the unit's health or life changes, each frame would do the same as this one.
  if (isWatching && unit) RestFrames();
}

void UiHealthBar::FollowHealth(float factor) {
  // From a target of 0.80, a health of 0.78 is drawn at once, while 0.60 slides for 0.2 seconds at
  // speed 1.
  if (std::abs(factor - neededHealthFactor) <= MAX_DIFFERENCE_FOR_IMMEDIATE_CHANGE) ChangeFactor(factor);
  neededHealthFactor = factor;
  if (!lowHpEffectHandler) return;
  if (factor > 0 && factor <= healthFactorForLowHpEffect) {
    lowHpEffectHandler->PlayEffectWithoutDestroy();
  } else {
    lowHpEffectHandler->StopEffect();
  }
}

void UiHealthBar::ChangeFactor(float factor) {
  for (const Ref<Image>& image : healthFilledImages) image->SetFillAmount(factor);
  coloredImage->SetTint(Lerp(startColor, endColor, Clamp01(lerpColorCurve.Evaluate(factor))));
  currentHealthFactor = factor;
  // With healthFactorForShow at 0.9, a fill of 0.95 hides the bar and 0.85 shows it.
  if (!connectedUnit->IsAlive() || factor < 0 || factor > healthFactorForShow) {
    TryHide();
  } else if (!showHideAnimation->IsShow()) {
    showHideAnimation->Show();
  }
}

void UiHealthBar::TryHide() {
  // EachFrame can call this again and again for a dead unit; a bar already hidden must not restart
  // its animation.
  if (!showHideAnimation->IsShow()) return;
  showHideAnimation->Hide();
  if (lowHpEffectHandler) lowHpEffectHandler->StopEffect();
}

}  // namespace game
