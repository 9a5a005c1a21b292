/*
 * Draws a health bar that leaves a trail where health was lost, and adds a variant for the main
 * base that appears on damage. EachFrame notices a new health and starts a tween, whose steps go
 * through ChangeFactor to move the fill and resize the trail. Two timers, one for quiet and one
 * for age, both end in DisableRedHealth. PlayerBaseBar adds only the binding to a level and the
 * countdown to hiding.
 */
#include "level/bars/UiUnitDoubleHealthBar.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(UiUnitDoubleHealthBar)
STEELHOLD_REGISTER(PlayerBaseBar)

void UiUnitDoubleHealthBar::Validate(Validator& validator) const {
  validator.Require(healthImage && redHealthImage, "it needs both images");
}

void UiUnitDoubleHealthBar::Initialize(IHealthable& unit) {
  BaseUiHealthBar::Initialize(unit);
  currentHealthFactor = unit.CurrentHealthFactor();
  // Goes past ChangeFactor on purpose: binding a unit must set the fill without starting a trail.
  SetFill(Clamp01(currentHealthFactor));
  redHealthImage->Object().SetActive(false);
}

void UiUnitDoubleHealthBar::EachFrame() {
  if (!connectedUnit || Extensions::Approximately(connectedUnit->CurrentHealthFactor(), currentHealthFactor))
    return;
  currentHealthFactor = connectedUnit->CurrentHealthFactor();
  fillTween.Kill();
  // Starts from the fill now on screen, so a hit during a running tween continues without a jump.
  fillTween = changeHealthAnimationInfo.Between(this, healthImage->FillAmount(), currentHealthFactor,
                                                [this](float factor) { ChangeFactor(Clamp01(factor)); });
  // Each change restarts the quiet time, so a run of quick hits shares one trail until
  // maxShowTimeRedHealth ends it.
  quietSpell.Kill();
  quietSpell = After(minDurationForHideRedHealth, this, [this] { DisableRedHealth(currentRedHealthImage); });
}

void UiUnitDoubleHealthBar::ChangeFactor(float factor) {
  if (!currentRedHealthImage) StartRedHealth();
  SetFill(factor);
  // The trail covers just the lost part: from 0.8 down to 0.5 it fills 0.3.
  currentRedHealthImage->SetFillAmount(startRedHealthFactor - factor);
}

void UiUnitDoubleHealthBar::SetFill(float factor) {
  healthImage->SetFillAmount(factor);
  // The number follows the animated fill: at 0.5 of 300 points it reads 150.
  if (healthText && connectedUnit)
    healthText->SetText(std::to_string(RoundToInt(factor * connectedUnit->MaxHealthPoints())));
}

// The trail fills from its right edge, which is put where the health ended before the hit.
void UiUnitDoubleHealthBar::StartRedHealth() {
  const Ref<Image> trail = Instantiate(*redHealthImage, *redHealthImage->Object().Parent());
  trail->Object().SetSiblingIndex(redHealthImage->Object().SiblingIndex());
  trail->Object().SetActive(true);
  trail->SetFillMethod(FillMethod::Right);
  startRedHealthFactor = healthImage->FillAmount();
  const RectTransform& bar = healthImage->Rectangle();
  // With a start of 0.8 and a bar 200 wide, the trail moves 40 to the left, so its right edge lies
  // at 0.8.
  trail->Rectangle().SetAnchoredPosition(bar.AnchoredPosition() +
                                         Vec2((startRedHealthFactor - 1) * bar.Width(), 0));
  currentRedHealthImage = trail;
  trailLife = After(maxShowTimeRedHealth, this, [this, trail] { DisableRedHealth(trail); });
}

void UiUnitDoubleHealthBar::DisableRedHealth(Ref<Image> trail) {
  // Once the quiet timer has ended a trail, its age timer must not fire for it as well.
  trailLife.Kill();
  // Cleared before the fade, so a hit meanwhile gets a trail of its own while this one destroys
  // itself.
  currentRedHealthImage = nullptr;
  if (!trail) return;
  fadeRedHealthAnimationInfo.Setup(FadeTo(*trail, 0, fadeRedHealthAnimationInfo.duration))
      .OnComplete(trail, [trail] { trail->Object().Destroy(); });
}

void PlayerBaseBar::Validate(Validator& validator) const {
  UiUnitDoubleHealthBar::Validate(validator);
  validator.Require(showHideAnimation, "it needs its showHideAnimation");
}

void PlayerBaseBar::WhenStarted() {
  // Binds at once to a level that is already running; the subscription serves the levels created
  // later.
  if (LevelManager::RunningLevel()) BindToMainBase();
  LevelManager::OnLevelCreated.Subscribe(this, &PlayerBaseBar::BindToMainBase);
}

void PlayerBaseBar::BindToMainBase() {
  InGameBase& mainBase = LevelManager::Instance().CurrentLevel().MainBase();
  Initialize(mainBase);
  mainBase.OnTakeDamage.Subscribe(this, &PlayerBaseBar::MainBase_OnTakeDamage);
}

void PlayerBaseBar::MainBase_OnTakeDamage() {
  // Each hit restarts the countdown: with a delay of 3, hits at 0 and 2 seconds hide the bar at 5.
  currentTimeToHide = delayForHideHealthBar;
  showHideAnimation->SetShown(true);
}

void PlayerBaseBar::EachFrame() {
  // Runs even while the bar is hidden, so the fill is up to date when a hit shows it.
  UiUnitDoubleHealthBar::EachFrame();
  if (!showHideAnimation->IsShow()) return;
  currentTimeToHide -= Time::Delta();
  if (currentTimeToHide <= 0) showHideAnimation->Hide();
}

}  // namespace game
