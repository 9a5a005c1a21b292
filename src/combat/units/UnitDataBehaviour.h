#pragma once

#include "combat/interfaces/IDisabledByCameraObject.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class Canvas;
class Renderer;
}  // namespace engine

namespace game {

class BaseUiHealthBar;
class BaseUnit;
class RushModeUnitComponent;

/// Sits on the visible part of a unit and holds the links that others need: the animator, the canvas with
/// the health bar, the height of its centre. Those that content leaves empty are found among its children.
class UnitDataBehaviour : public Component, public IDisabledByCameraObject {
 public:
  /// Binds the health bar and the rush mode to the unit.
  void Connect(BaseUnit& unit);
  /// Whatever must go on working off screen, such as a muzzle, cannot lie under the main mesh or bone.
  void EnableVisual(bool isEnable);
  void Disable() override { EnableVisual(false); }
  void Enable() override { EnableVisual(true); }
  bool IsVisualEnabled() const { return isVisualEnabled; }

  float UnitSize() const { return unitSize; }
  float YOffsetForCenterObject() const { return yOffsetForCenterObject; }
  bool HasCanvas() const { return static_cast<bool>(worldCanvas); }
  /// This object itself when there is no canvas.
  SceneObject& CanvasTransform() const;

  // Null when not linked.
  SceneObject* DamageNotificationTransform() const { return damageNotificationTransform.Get(); }
  Renderer* MainMesh() const { return mainMesh.Get(); }
  engine::Animator* Animator() const { return animator.Get(); }
  BaseUiHealthBar* BaseUiUnitHealthBar() const { return baseUiUnitHealthBar.Get(); }
  game::RushModeUnitComponent* RushModeUnitComponent() const { return rushModeUnitComponent.Get(); }

 protected:
  void WhenLoaded() override;

 private:
  float unitSize = 0.1f;
  Ref<Renderer> mainMesh;
  Ref<SceneObject> mainBoneTransform;
  Ref<SceneObject> damageNotificationTransform;
  Ref<Canvas> worldCanvas;
  Ref<engine::Animator> animator;
  Ref<BaseUiHealthBar> baseUiUnitHealthBar;
  Ref<game::RushModeUnitComponent> rushModeUnitComponent;
  float yOffsetForCenterObject = 1;

  bool isVisualEnabled = true;

  STEELHOLD_FIELDS(UnitDataBehaviour, Component, unitSize, mainMesh, mainBoneTransform,
                   damageNotificationTransform, worldCanvas, animator, baseUiUnitHealthBar,
                   rushModeUnitComponent, yOffsetForCenterObject)
};

}  // namespace game
