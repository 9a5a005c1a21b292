/*
 * Fills in links that content left empty when the object loads, hands a unit to its health bar and
 * rush mode, and switches the visible parts together. A link may still be null after the search,
 * so each use here checks it first.
 */
#include "combat/units/UnitDataBehaviour.h"

#include "combat/units/BaseUnit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "level/bars/BaseUiHealthBar.h"
#include "level/rush/RushModeUnitComponent.h"

namespace game {

STEELHOLD_REGISTER(UnitDataBehaviour)

void UnitDataBehaviour::WhenLoaded() {
  const auto link = [this]<class T>(Ref<T>& part) {
    if (!part) part = GetComponentInChildren<T>(Search::All);
  };
  link(animator);
  link(worldCanvas);
  link(baseUiUnitHealthBar);
  link(rushModeUnitComponent);
  // The mesh is looked for on this object alone, and an empty mainBoneTransform is not searched
  // for.
  if (!mainMesh) mainMesh = GetComponent<Renderer>();
}

void UnitDataBehaviour::Connect(BaseUnit& unit) {
  if (baseUiUnitHealthBar) baseUiUnitHealthBar->Initialize(unit);
  if (rushModeUnitComponent) rushModeUnitComponent->Connect(unit);
}

void UnitDataBehaviour::EnableVisual(bool isEnable) {
  if (mainMesh) mainMesh->SetEnabled(isEnable);
  if (worldCanvas) worldCanvas->SetEnabled(isEnable);
  if (mainBoneTransform) mainBoneTransform->SetActive(isEnable);
  isVisualEnabled = isEnable;
}

SceneObject& UnitDataBehaviour::CanvasTransform() const {
  return worldCanvas ? worldCanvas->Object() : Object();
}

}  // namespace game
