#pragma once

// The numbers that float over the field. `UiNotifications` takes them from the pool.

#include "foundation/math/MinMax.h"
#include "shell/data/GameTypes.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace game {

/// A pooled label that plays once and goes back to the pool. If it is switched off on the way, as it is with
/// its unit, it goes back shortly afterwards.
class FloatingNotification : public Component {
 public:
  /// Real seconds.
  static constexpr float TIME_FOR_DESPAWN = 0.3f;

  virtual void BackToPool();

 protected:
  void Validate(Validator& validator) const override;
  void WhenEnabled() override { returnToPoolTween.Kill(); }
  void WhenDisabled() override;
  void EachFrame() override;

  /// Without a colour the label takes that of the level's weather, or else the template's.
  void StartAnimation(std::optional<Color> color);
  /// `step` is the share of the whole animation that this frame covers.
  virtual void Animate(float progress, float step) = 0;

  Ref<Label> text;

 private:
  float duration = 1;  // seconds
  OrderedMap<WeatherType, Color> textColors;

  std::optional<Color> designedColor;
  float timeFactor = 0;
  bool isAnimationStarted = false;
  Tween returnToPoolTween;

  STEELHOLD_FIELDS(FloatingNotification, Component, text, duration, textColors)
};

/// A damage number that drifts, swells and fades, on a screen canvas.
class DamageNotificationItem : public FloatingNotification {
 public:
  void Initialize(int damage) { Launch(std::to_string(damage), {}); }

 protected:
  void Validate(Validator& validator) const override;
  void Animate(float progress, float step) override;

  void Launch(std::string number, std::optional<Color> color);
  virtual void SetAlpha(float alpha);

 private:
  MinMaxVector3 minMaxSpawnOffset;
  /// How far it moves in all.
  Vec3 offset = ZERO;
  float startFade = 1;
  Curve fadeCurve;
  bool useScaleTween = false;
  Curve scaleCurve;
  Vec3 targetScale = ONE;
  Ref<SceneObject> scaleTransform;

  std::optional<Vec3> startScale;

  STEELHOLD_FIELDS(DamageNotificationItem, FloatingNotification, minMaxSpawnOffset, offset, startFade,
                   fadeCurve, useScaleTween, scaleCurve, targetScale, scaleTransform)
};

/// The same in the world, over the unit that was hit. It shortens large numbers.
class DamageInGameNotificationItem : public DamageNotificationItem {
 public:
  void Initialize(int damage, std::optional<Color> overridenColor);

 protected:
  void SetAlpha(float alpha) override;

 private:
  /// Optional.
  Ref<Graphic> icon;

  STEELHOLD_FIELDS(DamageInGameNotificationItem, DamageNotificationItem, icon)
};

/// A currency's icon and amount, rising over whoever has collected it.
class CollectResourceNotification : public FloatingNotification {
 public:
  /// The callback runs when it goes back to the pool, for whatever reason.
  void Initialize(CurrencyType type, int amount, Callback<CurrencyType> onNotificationDestroyed);
  /// It still ends when it would have.
  void IncreaseAmount(int amount);
  void SetText(std::string newText);
  void BackToPool() override;

  CurrencyType ResourceType() const { return resourceType; }
  /// Its slot in the collector's stack.
  int NotificationOrder() const { return notificationOrder; }
  void SetNotificationOrder(int order) { notificationOrder = order; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenDestroyed() override;
  void Animate(float progress, float step) override;

 private:
  Ref<Image> resourceImage;
  float textSizeByOneSymbol = 0;
  /// The child that rises, by `moveOffset` in all.
  Ref<SceneObject> moveTransform;
  Vec3 moveOffset = ZERO;
  /// Where that child starts.
  Vec3 spawnOffset = ZERO;
  Ref<CanvasGroup> fadeGroup;
  Curve fadeAnimationCurve;
  float maxFade = 0.75f;

  CurrencyType resourceType = CurrencyType::None;
  int notificationOrder = 0;
  int currentAmount = 0;
  Callback<CurrencyType> callback;

  STEELHOLD_FIELDS(CollectResourceNotification, FloatingNotification, resourceImage, textSizeByOneSymbol,
                   moveTransform, moveOffset, spawnOffset, fadeGroup, fadeAnimationCurve, maxFade)
};

}  // namespace game
