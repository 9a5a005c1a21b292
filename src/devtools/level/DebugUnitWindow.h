#pragma once

#include "engine/ui/Controls.h"
#include "shell/data/GameTypes.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class Enemy;
class FloatingJoystick;

/// Takes the view over, so that a developer can place enemies and remove units by tapping the ground.
/// Spawning waits while it is open, and the placed enemies march on the base when it closes.
class DebugUnitWindow : public BaseWindow {
 public:
  static constexpr int EXPLODE_HIT_COLLIDERS_COUNT = 20;

  STEELHOLD_NESTED_ENUM(ScreenOptions, Move, Spawn, Despawn);

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;
  /// What a tap does in that mode: the living unit nearest to the point, within reach, dies.
  void Despawn(Vec3 point) const;

 protected:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenPointerDown(const PointerEvent& pointer) override;

 private:
  void WireCamera();
  void MoveCamera(Vec3 step);
  void ListTemplates();
  std::vector<Ref<Enemy>> OfferedTemplates() const;
  void Spawn(Vec3 point);

  Ref<Button> closeButton;
  OrderedMap<CharacterType, std::vector<Ref<Enemy>>> enemies;
  /// What a tap lands on.
  LayerMask layerMask;
  /// Up and down.
  Ref<Button> alienateCameraButton, increaseCameraButton;
  Ref<Dropdown> screenOptions, characterTypes, characterPrefabs;
  Ref<VirtualCamera> virtualCameraPrefab;
  float despawnRadius = 1;
  LayerMask despawnLayerMask;
  /// The direction that the camera looks in, and its height above the squad.
  Vec3 cameraStartRotation;
  float cameraOffset = 0;
  Ref<FloatingJoystick> joystick;
  float joystickMoveCoefficient = 0.1f;

  Ref<VirtualCamera> virtualCamera;
  std::vector<Ref<Enemy>> spawnedEnemies;

  STEELHOLD_FIELDS(DebugUnitWindow, BaseWindow, closeButton, enemies, layerMask, alienateCameraButton,
                   increaseCameraButton, screenOptions, characterTypes, characterPrefabs, virtualCameraPrefab,
                   despawnRadius, despawnLayerMask, cameraStartRotation, cameraOffset, joystick,
                   joystickMoveCoefficient)
};

}  // namespace game
