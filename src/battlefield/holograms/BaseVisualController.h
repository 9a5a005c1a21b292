#pragma once

// The ways in which a build place shows how much of its price has been paid.

#include "foundation/Prelude.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ScaleAnimation;
class VisualObject;

/// Shows what a place will build, and fills it up. It looks complete only when the whole price is paid.
class BaseVisualController : public Component {
 public:
  /// Starts empty, in the look of that many upgrades.
  virtual void Initialize(int upgradeNumber) = 0;
  /// The same look, but one that never fills.
  virtual void CreateFakeHologram(int upgradeNumber) = 0;
  /// `factor` is the share that has been paid.
  virtual void ChangeFactor(float factor) = 0;

  void Show();
  void Hide(Callback<> callback = {});

 private:
  Ref<ScaleAnimation> showHideAnimation;

  STEELHOLD_FIELDS(BaseVisualController, Component, showHideAnimation)
};

/// Two copies of a model, cut at one height: solid below it and see-through above.
class HologramController : public BaseVisualController {
 public:
  static constexpr std::string_view Y_POSITION_SHADER_PROPERTY = "_YPosition";

  void Initialize(int upgradeNumber) override;
  void CreateFakeHologram(int upgradeNumber) override;
  void ChangeFactor(float factor) override;
  float CutHeight() const { return currentFactor; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  static constexpr float FILL_DURATION = 0.3f;

  VisualObject& ReplaceCopy(Ref<VisualObject>& copy);
  void CutAt(float height);

  Ref<VisualObject> visualObjectPrefab;
  Ref<Material> hologramMaterial;
  /// The heights of the cut above this object, when empty and when full.
  float startYPoint = 0;
  float endYPoint = 0;
  /// The share of the way that is reached just before the price is met.
  float maxFactorForNotFilledObject = 0.9f;

  Ref<VisualObject> normalObject;
  Ref<VisualObject> hologramObject;
  float currentFactor = 0;
  Tween fillTween;

  STEELHOLD_FIELDS(HologramController, BaseVisualController, visualObjectPrefab, hologramMaterial,
                   startYPoint, endYPoint, maxFactorForNotFilledObject)
};

/// A flat picture that takes its colour from the bottom up.
class FillSpriteVisualController : public BaseVisualController {
 public:
  static constexpr std::string_view Y_FACTOR_SHADER_PROPERTY_NAME = "_YUvFactor";

  void Initialize(int /*upgradeNumber*/) override { ChangeFactor(0); }
  void CreateFakeHologram(int /*upgradeNumber*/) override {}
  void ChangeFactor(float factor) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<SpriteRenderer> sprite;
  /// The share of its height that is reached just before the price is met.
  float endValue = 1;

  STEELHOLD_FIELDS(FillSpriteVisualController, BaseVisualController, sprite, endValue)
};

}  // namespace game
