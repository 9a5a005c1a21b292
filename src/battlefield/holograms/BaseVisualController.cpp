/*
 * Shows payment progress either by raising a cut through two overlaid model copies or by setting a
 * fill value on a sprite's material. Both go through FilledShare, which holds the picture short of
 * full until the whole price is paid. The hologram has to create its copies before it cuts them,
 * because the cut height is written into the materials those copies own. Showing and hiding is
 * common to both kinds, with or without an animation.
 */
#include "battlefield/holograms/BaseVisualController.h"

#include "battlefield/holograms/VisualObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/animation/ShowHideAnimations.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

const PropertyId Y_POSITION(HologramController::Y_POSITION_SHADER_PROPERTY);
const PropertyId Y_FACTOR(FillSpriteVisualController::Y_FACTOR_SHADER_PROPERTY_NAME);

// With almostFull at 0.9, a paid share of 0.5 gives 0.45 and 0.99 gives 0.891; only a share of 1
// or more jumps to 1.
float FilledShare(float paidShare, float almostFull) {
  return paidShare >= 1 ? 1 : Clamp01(paidShare) * almostFull;
}

}  // namespace

STEELHOLD_REGISTER(BaseVisualController)
STEELHOLD_REGISTER(HologramController)
STEELHOLD_REGISTER(FillSpriteVisualController)

void BaseVisualController::Show() {
  Object().SetActive(true);
  if (showHideAnimation) showHideAnimation->Show();
}

void BaseVisualController::Hide(Callback<> callback) {
  // The object is switched off before the callback runs, so the caller finds it already inactive.
  // Without an animation, both happen within the call to Hide.
  const auto finish = [this, callback = std::move(callback)] {
    Object().SetActive(false);
    callback();
  };
  showHideAnimation ? showHideAnimation->Hide(false, {this, finish}) : finish();
}

void HologramController::Validate(Validator& validator) const {
  validator.Require(visualObjectPrefab && hologramMaterial, "a hologram needs a model and a material");
  validator.Require(endYPoint > startYPoint, "endYPoint must lie above startYPoint");
}

void HologramController::Initialize(int upgradeNumber) {
  ReplaceCopy(normalObject).Initialize(true, upgradeNumber);
  CreateFakeHologram(upgradeNumber);
  // A fill left from the previous look would go on moving the cut, so it is stopped before both
  // new copies are cut at the empty height.
  fillTween.Kill();
  CutAt(startYPoint);
}

void HologramController::CreateFakeHologram(int upgradeNumber) {
  // The look is chosen before the material is set, because SetMaterial picks its slots by the
  // shaders they have at that moment.
  ReplaceCopy(hologramObject).ChangeUpgrade(upgradeNumber);
  hologramObject->SetMaterial(*hologramMaterial);
}

VisualObject& HologramController::ReplaceCopy(Ref<VisualObject>& copy) {
  Extensions::DestroyGameObject(copy);
  copy = Instantiate(*visualObjectPrefab, Object());
  return *copy;
}

void HologramController::ChangeFactor(float factor) {
  const float height = Lerp(startYPoint, endYPoint, FilledShare(factor, maxFactorForNotFilledObject));
  fillTween.Kill();
  // Starts from where the cut stands now, not from the last target, so payments in quick
  // succession move it on without a jump.
  fillTween = TweenBetween(this, currentFactor, height, FILL_DURATION, [this](float now) { CutAt(now); });
}

void HologramController::CutAt(float height) {
  currentFactor = height;
  for (const auto& copy : {normalObject, hologramObject}) {
    // The shader gets a world height: an object at y = 3 with a cut of 0.5 gets 3.5. It is written
    // only here, so moving the object up or down doesn't shift the cut until the next call.
    if (copy) copy->SetMaterialProperty(Y_POSITION, Object().Position().y + height);
  }
}

void FillSpriteVisualController::Validate(Validator& validator) const {
  validator.Require(sprite, "it needs a sprite to fill");
}

void FillSpriteVisualController::ChangeFactor(float factor) {
  sprite->OwnMaterial().SetFloat(Y_FACTOR, FilledShare(factor, endValue));
}

}  // namespace game
