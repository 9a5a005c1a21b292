/*
 * Shows a bar for a unit in trouble, and keeps a panel of such bars by unit. Each frame the bar
 * follows the unit's health, then shows or hides itself by two thresholds. After healing, it
 * raises OnHide once hidden, and the panel drops and destroys it. After the unit's death it
 * destroys itself without telling the panel, which clears such entries at the next AddBar.
 */
#include "level/bars/UiUnitHealthBar.h"

#include "combat/units/BaseUnit.h"
#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(UiUnitHealthBar)
STEELHOLD_REGISTER(UnitHealthBarsPanel)

void UiUnitHealthBar::Validate(Validator& validator) const {
  validator.Require(healthImage.image && showHideAnimation, "it needs its healthImage and showHideAnimation");
  // The gap keeps the bar from flickering: with 0.5 and 0.8, a health of 0.6 leaves it as it is.
  validator.Require(healthFactorForEnable < healthFactorForDisable,
                    "it must show at less health than it hides at");
}

// Brings the animation in line with isShown, which starts false.
void UiUnitHealthBar::WhenStarted() { showHideAnimation->Hide(true); }

void UiUnitHealthBar::Initialize(IHealthable& unit) {
  BaseUiHealthBar::Initialize(unit);
  const BaseUnit* baseUnit = connectedUnit.As<BaseUnit>();
  if (iconImage && baseUnit && baseUnit->MainIconSprite()) iconImage->SetSprite(baseUnit->MainIconSprite());
}

void UiUnitHealthBar::Show() {
  // EachFrame calls this on every frame at low health, so just the change from hidden starts the
  // animation.
  if (!std::exchange(isShown, true)) showHideAnimation->Show();
}

void UiUnitHealthBar::Hide(Callback<> callback) {
  if (std::exchange(isShown, false)) showHideAnimation->Hide(false, std::move(callback));
}

void UiUnitHealthBar::ChangeFillAmount(float value) {
  healthImage.image->SetFillAmount(value);
  if (barShadow.image) barShadow.image->SetFillAmount(value);
  if (barLight) barLight->SetFillAmount(value);
  if (!healthEndImage) return;
  RectTransform& cap = healthEndImage->Rectangle();
  // Centres the cap half its width inside the fill's end: a width of 200, a value of 0.5 and a cap
  // of 10 give 95.
  cap.SetAnchoredPosition(
      {healthImage.image->Rectangle().Width() * value - cap.Width() / 2, cap.AnchoredPosition().y});
}

void UiUnitHealthBar::EachFrame() {
  if (!connectedUnit || !connectedUnit->IsAlive()) {
    Hide({this, [this] { Object().Destroy(); }});
    return;
  }
  const float factor = connectedUnit->CurrentHealthFactor();
  // Must come before the threshold tests: currentHealthFactor starts at -1, which would pass as
  // low health.
  if (!Extensions::Approximately(factor, currentHealthFactor)) FollowHealth(factor);
  if (currentHealthFactor <= healthFactorForEnable) Show();
  if (currentHealthFactor >= healthFactorForDisable) Hide({this, [this] { OnHide.Raise(); }});
}

void UiUnitHealthBar::FollowHealth(float factor) {
  currentHealthFactor = factor;
  const AnimationInfo& info = healthImage.changeHealthAnimationInfo;
  // The old tween would otherwise go on writing its own fill against the new one.
  fillTween.Kill();
  fillTween = info.Between(this, healthImage.image->FillAmount(), factor,
                           [this](float value) { ChangeFillAmount(value); });
  if (isNeedChangeColor) ChangeColor();
}

void UiUnitHealthBar::ChangeColor() {
  // The blend is 1 at healthFactorForEnable and 0 at healthFactorToEndColor. With 0.6 and 0.2, a
  // health of 0.4 gives 0.5, halfway between the colours.
  const float blend = InverseLerp(healthFactorToEndColor, healthFactorForEnable, currentHealthFactor);
  for (const FilledImageWithColor* layer : {&healthImage, &barShadow}) {
    if (layer->image) layer->image->SetTint(Lerp(layer->endColor, layer->startColor, blend));
  }
}

void UnitHealthBarsPanel::AddBar(const UiUnitHealthBar& source, BaseUnit& unit) {
  // Goes before the Contains test, or the entry of a destroyed bar would keep its unit from
  // getting a new one.
  std::erase_if(healthBars.Entries(), [](const auto& entry) { return !entry.second; });
  if (healthBars.Contains(unit)) return;
  UiUnitHealthBar& bar = Instantiate(source, Object());
  bar.Initialize(unit);
  healthBars[unit] = bar;
  // Keeps a Ref to the unit and tests it, as the unit may be gone when the hide animation ends.
  bar.OnHide.Subscribe(this, [this, key = Ref(unit)] {
    if (key) DestroyBar(*key);
  });
}

void UnitHealthBarsPanel::DestroyBar(BaseUnit& unit) {
  const Ref<UiUnitHealthBar> bar = healthBars.ValueOr(unit);
  healthBars.Remove(unit);
  if (!bar) return;
  // Hide drops its callback for a bar that is not shown, so such a bar is destroyed directly.
  if (bar->IsShown()) {
    bar->Hide({bar, [bar] { bar->Object().Destroy(); }});
  } else {
    bar->Object().Destroy();
  }
}

}  // namespace game
