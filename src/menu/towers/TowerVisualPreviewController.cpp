/*
 * Keeps the current tower model under visualParent and swaps it with an animation. The old model
 * is destroyed when its shrinking ends, so two models can exist for a while; createdObject then
 * already refers to the new one.
 */
#include "menu/towers/TowerVisualPreviewController.h"

#include "battlefield/holograms/VisualObject.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(TowerVisualPreviewController)

void TowerVisualPreviewController::Validate(Validator& validator) const {
  validator.Require(visualParent, "it needs a visualParent");
}

void TowerVisualPreviewController::RecreateVisual(const TowerPreviewData& data) {
  if (createdObject) {
    SceneObject& last = createdObject->Object();
    // Stops a growth that is still running, which would otherwise work against the shrinking.
    Tweens::Kill(last);
    hideVisualAnimationInfo.Scale(last, 0.f).OnComplete(last, [&last] { last.Destroy(); });
  }

  SceneObject& model = Instantiate(*data.visualObject, *visualParent);
  createdObject = model.GetComponent<VisualObject>();
  createdObject->SetDefaultSkin();
  model.SetLocalPosition(data.localOffsetInMenu);
  model.SetLocalEuler(data.localEulerAnglesInMenu);
  model.SetLocalScale(ZERO);
  showVisualAnimationInfo.Scale(model, data.localScale);
}

void TowerVisualPreviewController::ChangeCurrentVisualUpgrade(int starsCount) {
  // Upgrades count from zero, so three stars ask for upgrade 2.
  if (createdObject) createdObject->ChangeUpgrade(starsCount - 1);
}

}  // namespace game
