#pragma once

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Camera;
class CameraBrain;
class CameraNoise;
class VirtualCamera;
}  // namespace engine

namespace game {

struct LevelZoomInfo;

/// The scene's view. It owns the real camera and decides which virtual camera drives it: the main one, which
/// follows the squad, the boss one, or any that is made active for a special shot. It also shakes the view,
/// calls back when a blend has ended and tells whether a point is on screen.
class CameraController : public Singleton<CameraController> {
 public:
  static constexpr std::string_view SHAKE_ID = "shake";

  /// Runs once, when the next blend has ended.
  static void AddCameraChangedCallback(Callback<> callback);

  Camera& MainCamera() const { return *mainCamera; }
  /// The main camera, unless the scene has one of its own for canvases in the world.
  Camera& WorldUiCamera() const { return worldUiCamera ? *worldUiCamera : *mainCamera; }
  engine::CameraBrain& CameraBrain() const { return *brain; }
  bool IsNeedIgnoreTimeScale() const;
  void SetIgnoreTimeScale(bool value);

  // ---- Virtual cameras

  /// While false, the active camera cannot change.
  bool CanChangeCamera() const { return canChangeCamera; }
  void SetCanChangeCamera(bool canChange) { canChangeCamera = canChange; }
  /// The one that this controller last made active, or null.
  VirtualCamera* CurrentActiveVirtualCamera() const { return currentActiveVirtualCamera.Get(); }
  void SetCurrentActiveVirtualCamera(VirtualCamera& virtualCamera);
  /// The one that the brain shows, or null.
  VirtualCamera* CurrentVirtualCamera() const;
  void DisableCurrentVirtualCamera();
  void EnableCurrentVirtualCamera();

  /// Each replaces the camera of a role, and becomes active if the old one was.
  void SetMainVirtualCamera(VirtualCamera& virtualCamera);
  void SetBossVirtualCamera(VirtualCamera& virtualCamera, bool isNeedChangeTarget);
  void SetBossFightEnabled(bool isOn);
  /// What the cameras of both roles follow and look at.
  void SetFollower(SceneObject& newTarget);
  void SetCurrentFollowTarget(VirtualCamera& virtualCamera) const;

  // ---- Effects

  /// Widens the view before a change of scene. The tween is the wait after which `whenDone` runs; with no
  /// virtual camera that runs at once.
  Tween ZoomOut(const LevelZoomInfo& zoom, Callback<> whenDone);

  /// Replaces a running shake. `shakeTime` is real seconds. A camera without noise stays still.
  void ShakeCurrentCamera(float shakeTime, float shakeAmplitude);
  /// The same for an explosion, which may go off in a scene that has no camera controller.
  static void TryShake(float shakeTime, float shakeAmplitude);
  void DisableCurrentShake();
  void ResetCamera() { DisableCurrentShake(); }
  /// Null when the active camera has none.
  CameraNoise* CurrentShakeComponent() const;
  void PlayConfetti() const;

  // ---- Points

  /// `offset` widens the view by that share of it on each side.
  bool IsInCameraBounds(Vec3 worldsPosition, Vec2 offset = {0, 0}) const;
  Vec2 WorldToScreenPoint(Vec3 worldsPosition) const;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override;

 private:
  void ChangeVirtualCamera(Ref<VirtualCamera>& role, VirtualCamera& newVirtualCamera,
                           bool isNeedChangeTarget);
  void OnCameraChanged() { isCameraInBlending = true; }
  void FinishBlend();
  void TryStartZoomIn();

  Ref<Camera> mainCamera;
  Ref<Camera> worldUiCamera;
  Ref<engine::CameraBrain> brain;
  std::vector<EffectGenerateInfo> confettiEffects;

  Ref<VirtualCamera> mainVirtualCamera;
  Ref<VirtualCamera> bossVirtualCamera;
  Ref<VirtualCamera> currentActiveVirtualCamera;
  Ref<SceneObject> target;
  bool isCameraInBlending = true;
  bool canChangeCamera = true;
  std::vector<Callback<>> cameraChangedCallbacks;

  STEELHOLD_FIELDS(CameraController, Singleton, mainCamera, worldUiCamera, brain, confettiEffects)
};

}  // namespace game
