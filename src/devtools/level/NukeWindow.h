#pragma once

#include "engine/ui/Button.h"
#include "shell/windows/BaseWindow.h"

namespace game {

class Bullet;
class Enemy;

/// A developer's button that drops a bomb of unlimited damage on the enemy nearest to the squad. It shows
/// only while the developer window does not.
class NukeWindow : public BaseWindow {
 protected:
  void WhenCreated() override;

 private:
  void Fire();
  Enemy* NearestEnemy(Vec3 from) const;

  Ref<Button> fireButton;
  Ref<SceneObject> nukeObject;
  /// Sinks to the local height `offset` when it is first pressed.
  Ref<SceneObject> buttonTransform;
  float pressDuration = 0;
  float offset = 0;
  Curve animationCurve;
  Ref<Bullet> bombPrefab;
  float bulletSpawnHeight = 0;
  float radius = 0;
  LayerMask explosionLayerMask;

  STEELHOLD_FIELDS(NukeWindow, BaseWindow, fireButton, nukeObject, buttonTransform, pressDuration, offset,
                   animationCurve, bombPrefab, bulletSpawnHeight, radius, explosionLayerMask)
};

}  // namespace game
