/*
 * Runs the life of a pooled number: a subclass fills in its content and calls StartAnimation, then
 * each frame advances a factor from 0 to 1 and hands it to the subclass's Animate, and at 1 the
 * object returns to the pool. Since objects are used again, each launch has to reset what the last
 * run changed, and values taken from the template are remembered on first use.
 */
#include "level/notifications/NotificationItems.h"

#include "engine/ui/Ui.h"
#include "foundation/text/NumberConvertationService.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(FloatingNotification)
STEELHOLD_REGISTER(DamageNotificationItem)
STEELHOLD_REGISTER(DamageInGameNotificationItem)
STEELHOLD_REGISTER(CollectResourceNotification)

void FloatingNotification::Validate(Validator& validator) const {
  validator.Require(text, "it needs its text");
  validator.Require(duration > 0, "duration must be above 0");
}

void FloatingNotification::StartAnimation(std::optional<Color> color) {
  // Taken once, before the first tint. On a later run from the pool the label still wears the
  // previous run's colour, which must not pass for the template's.
  if (!designedColor) designedColor = text->Tint();
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  text->SetTint(
      color.value_or(textColors.ValueOr(level ? level->WeatherType() : WeatherType::None, *designedColor)));
  timeFactor = 0;
  isAnimationStarted = true;
}

void FloatingNotification::EachFrame() {
  if (!isAnimationStarted) return;
  if (timeFactor >= 1) {
    BackToPool();
    return;
  }
  // The frame's share of the whole: 0.02 seconds of a 0.5 second duration is a step of 0.04.
  const float step = Time::Delta() / duration;
  Animate(timeFactor, step);
  timeFactor += step;
}

void FloatingNotification::WhenDisabled() {
  // A disabled object gets no frames to finish its run, so a timer in real time takes over.
  // Enabling it again kills the timer.
  if (isAnimationStarted)
    returnToPoolTween = After(TIME_FOR_DESPAWN, this, &FloatingNotification::BackToPool).OnRealTime();
}

void FloatingNotification::BackToPool() {
  // Cleared before the return, so that being switched off afterwards does not start another
  // despawn timer.
  isAnimationStarted = false;
  Pool::Return(*this);
}

void DamageNotificationItem::Validate(Validator& validator) const {
  FloatingNotification::Validate(validator);
  validator.Require(!useScaleTween || scaleTransform, "useScaleTween needs a scaleTransform");
}

void DamageNotificationItem::Launch(std::string number, std::optional<Color> color) {
  Vec3 scatter;
  // Each axis makes its own random draw. One draw for all three would scatter the numbers along a
  // single diagonal.
  for (int axis = 0; axis < 3; axis++)
    scatter[axis] = minMaxSpawnOffset.ValueBetween(CosmeticRandom().Value())[axis];
  Object().SetPosition(Object().Position() + scatter);
  text->SetText(std::move(number));
  if (useScaleTween && !startScale) startScale = scaleTransform->LocalScale();
  StartAnimation(color);
  // Progress 0 sets the starting scale and step 0 leaves the position alone. The fade comes after
  // it because Animate sets alpha from the curve, which takes over at the next frame.
  Animate(0, 0);
  SetAlpha(startFade);
}

void DamageNotificationItem::Animate(float progress, float step) {
  SetAlpha(fadeCurve.Evaluate(progress));
  // The start scale is set only when the scale tween is in use. A curve value of 0 gives the start
  // scale, 0.5 the midpoint and 1 the target.
  if (startScale)
    scaleTransform->SetLocalScale(*startScale + (targetScale - *startScale) * scaleCurve.Evaluate(progress));
  Object().SetPosition(Object().Position() + offset * step);
}

void DamageNotificationItem::SetAlpha(float alpha) { text->SetAlpha(alpha); }

void DamageInGameNotificationItem::Initialize(int damage, std::optional<Color> overridenColor) {
  Launch(NumberConvertationService::Short(damage), overridenColor);
}

void DamageInGameNotificationItem::SetAlpha(float alpha) {
  DamageNotificationItem::SetAlpha(alpha);
  if (icon) icon->SetAlpha(alpha);
}

void CollectResourceNotification::Validate(Validator& validator) const {
  FloatingNotification::Validate(validator);
  validator.Require(resourceImage && moveTransform && fadeGroup,
                    "it needs its resourceImage, moveTransform and fadeGroup");
}

void CollectResourceNotification::Initialize(CurrencyType type, int amount,
                                             Callback<CurrencyType> onNotificationDestroyed) {
  resourceType = type;
  // Zeroed first because IncreaseAmount adds to whatever the previous run left.
  currentAmount = 0;
  callback = std::move(onNotificationDestroyed);
  resourceImage->SetSprite(CommonObjectsData::GetCurrencyData(type).mainIcon);
  moveTransform->SetLocalPosition(spawnOffset);
  fadeGroup->SetAlpha(0);
  IncreaseAmount(amount);
  StartAnimation({});
}

void CollectResourceNotification::IncreaseAmount(int amount) {
  currentAmount = SaturatingAdd(currentAmount, amount);
  SetText(std::to_string(currentAmount));
}

void CollectResourceNotification::SetText(std::string newText) {
  // The length is read before the string is moved away. At 20 units a symbol, "125" makes the
  // label 60 wide.
  text->Rectangle().SetWidth(textSizeByOneSymbol * static_cast<float>(newText.size()));
  text->SetText(std::move(newText));
}

void CollectResourceNotification::Animate(float progress, float step) {
  moveTransform->SetLocalPosition(moveTransform->LocalPosition() + moveOffset * step);
  fadeGroup->SetAlpha(fadeAnimationCurve.Evaluate(progress) * maxFade);
}

void CollectResourceNotification::BackToPool() {
  // The callback is taken out of the field before it runs, and runs before the return, while
  // resourceType still names the note to its owner.
  std::exchange(callback, {})(resourceType);
  FloatingNotification::BackToPool();
}

// A note destroyed on its way, without a return to the pool, still has to tell its owner.
void CollectResourceNotification::WhenDestroyed() { callback(resourceType); }

}  // namespace game
