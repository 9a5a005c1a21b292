/*
 * Decides which virtual camera is live and drives the zooms and shakes that act on it. Main and
 * boss cameras fill two roles, and a switch between them goes through
 * SetCurrentActiveVirtualCamera, which disables the old camera, ends its shake and enables the new
 * one. The brain does the blending; AfterFrame watches for its end and then runs the callbacks
 * that were waiting for it. Shakes share one tween id, so a new one replaces the last. Zooms
 * change the lens of the camera they started on, even if another becomes live meanwhile.
 */
#include "combat/camera/CameraController.h"

#include "battlefield/occlusion/OcclusionField.h"
#include "combat/camera/LevelZoomInfo.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "level/run/LevelManager.h"
#include "shell/flow/SceneLoader.h"

namespace game {

STEELHOLD_REGISTER(CameraController)

void CameraController::WhenLoaded() {
  if (!brain) brain = GetComponentInChildren<engine::CameraBrain>();
  // Taken from the brain's own object, so the brain has to be found first.
  if (!mainCamera && brain) mainCamera = brain->GetComponent<Camera>();
}

void CameraController::Validate(Validator& validator) const {
  validator.Require(brain && mainCamera, "a camera controller needs a camera with a brain");
}

void CameraController::WhenCreated() {
  if (brain) brain->OnCameraActivated.Subscribe(this, &CameraController::OnCameraChanged);
}

void CameraController::AfterFrame() {
  if (!brain) return;
  // The end of a blend is found by asking the brain each frame. The flag makes FinishBlend run
  // once for a blend.
  if (isCameraInBlending && !brain->IsBlending()) FinishBlend();
  // Copied each frame, so that the world's UI keeps the same perspective through a zoom.
  if (worldUiCamera) worldUiCamera->SetFieldOfView(mainCamera->FieldOfView());
}

void CameraController::AddCameraChangedCallback(Callback<> callback) {
  Instance().cameraChangedCallbacks.push_back(std::move(callback));
}

void CameraController::FinishBlend() {
  isCameraInBlending = false;
  if (OcclusionField::IsInstanceExist()) OcclusionField::Instance().Initialize();
  // The list is emptied before the calls: each callback runs once, and one that registers another
  // during the loop adds it to a fresh list for the next blend.
  for (const Callback<>& callback : std::exchange(cameraChangedCallbacks, {})) callback();
}

bool CameraController::IsNeedIgnoreTimeScale() const { return brain->ignoresTimeScale; }

void CameraController::SetIgnoreTimeScale(bool value) { brain->ignoresTimeScale = value; }

// ---- Virtual cameras

VirtualCamera* CameraController::CurrentVirtualCamera() const {
  return brain ? brain->ActiveVirtualCamera() : nullptr;
}

void CameraController::SetCurrentActiveVirtualCamera(VirtualCamera& virtualCamera) {
  if (!canChangeCamera || currentActiveVirtualCamera.Get() == &virtualCamera) return;
  DisableCurrentVirtualCamera();
  // Has to come before the pointer changes, because it silences the noise of the current camera.
  // Otherwise the old camera would keep its amplitude and still shake when it is used again.
  DisableCurrentShake();
  currentActiveVirtualCamera = virtualCamera;
  EnableCurrentVirtualCamera();
}

void CameraController::DisableCurrentVirtualCamera() {
  if (currentActiveVirtualCamera) currentActiveVirtualCamera->SetEnabled(false);
}

void CameraController::EnableCurrentVirtualCamera() {
  if (currentActiveVirtualCamera) currentActiveVirtualCamera->SetEnabled(true);
}

// Puts a new camera into a role and makes it live if the old one was. An empty role with no live
// camera also matches, null against null, so the first camera that is set goes live at once.
void CameraController::ChangeVirtualCamera(Ref<VirtualCamera>& role, VirtualCamera& newVirtualCamera,
                                           bool isNeedChangeTarget) {
  VirtualCamera* previous = role.Get();
  if (previous == &newVirtualCamera) return;
  role = newVirtualCamera;
  if (previous) previous->SetEnabled(false);
  if (isNeedChangeTarget) SetCurrentFollowTarget(newVirtualCamera);
  if (previous == currentActiveVirtualCamera.Get()) SetCurrentActiveVirtualCamera(newVirtualCamera);
}

void CameraController::SetMainVirtualCamera(VirtualCamera& virtualCamera) {
  ChangeVirtualCamera(mainVirtualCamera, virtualCamera, true);
  TryStartZoomIn();
}

void CameraController::SetBossVirtualCamera(VirtualCamera& virtualCamera, bool isNeedChangeTarget) {
  ChangeVirtualCamera(bossVirtualCamera, virtualCamera, isNeedChangeTarget);
}

// Both roles must be filled before this is called, since both are used without a check.
void CameraController::SetBossFightEnabled(bool isOn) {
  bossVirtualCamera->SetEnabled(isOn);
  mainVirtualCamera->SetEnabled(!isOn);
  SetCurrentActiveVirtualCamera(isOn ? *bossVirtualCamera : *mainVirtualCamera);
}

void CameraController::SetFollower(SceneObject& newTarget) {
  // Kept for later as well: a camera that takes a role afterwards gets this target from
  // ChangeVirtualCamera.
  target = newTarget;
  if (mainVirtualCamera) SetCurrentFollowTarget(*mainVirtualCamera);
  if (bossVirtualCamera) SetCurrentFollowTarget(*bossVirtualCamera);
}

void CameraController::SetCurrentFollowTarget(VirtualCamera& virtualCamera) const {
  virtualCamera.follow = target;
  virtualCamera.lookAt = target;
}

// ---- Effects

void CameraController::TryStartZoomIn() {
  // The request is cleared only once a level exists, so a main camera set before that leaves the
  // zoom to a later one.
  if (!SceneLoader::IsComeFromMap() || !LevelManager::IsInstanceExist()) return;
  SceneLoader::SetComeFromMap(false);
  const LevelZoomInfo& zoom = LevelManager::Instance().DefaultLevelZoomInfo();
  // The squad may change cameras meanwhile; the zoom stays with this one, so that each keeps its own lens.
  VirtualCamera& camera = *mainVirtualCamera;
  const float fieldOfView = camera.FieldOfView();
  // The lens is moved first because the tween reads its starting value from the camera. With a
  // field of view of 60 and an offset of 20 it jumps to 80 and glides back to 60.
  camera.SetFieldOfView(fieldOfView + zoom.zoomInFovOffset);
  const Tween zoomIn =
      TweenBetween(camera, camera.FieldOfView(), fieldOfView, zoom.zoomInOnMapTransition.duration,
                   [&camera](float degrees) { camera.SetFieldOfView(degrees); });
  zoom.zoomInOnMapTransition.Setup(zoomIn, this);
}

Tween CameraController::ZoomOut(const LevelZoomInfo& zoom, Callback<> whenDone) {
  VirtualCamera* camera = CurrentVirtualCamera();
  if (!camera) {
    // With nothing to zoom the caller still gets its callback, at once, and an empty tween.
    whenDone();
    return {};
  }
  const float start = camera->FieldOfView();
  // From 60 with an offset of 30 the lens passes 75 at half the share and ends at 90.
  const float end = start + zoom.zoomOutFovOffset;
  zoom.zoomOutOnMapTransition.Between(camera, 0.0f, 1.0f,
                                      [=](float share) { camera->SetFieldOfView(Lerp(start, end, share)); });
  // The callback follows its own delay in real time, not the end of the zoom, so it may come while
  // the lens still moves.
  return After(zoom.delayToStartMapTransition, std::move(whenDone)).OnRealTime();
}

CameraNoise* CameraController::CurrentShakeComponent() const {
  return currentActiveVirtualCamera ? currentActiveVirtualCamera->Noise() : nullptr;
}

void CameraController::ShakeCurrentCamera(float shakeTime, float shakeAmplitude) {
  // The old timer must go first, or it would silence the new shake too early: one second started
  // at 0 would end a second shake, started at 0.5, at 1.0 and not at 1.5.
  DisableCurrentShake();
  CameraNoise* noise = CurrentShakeComponent();
  if (!noise) return;
  noise->amplitudeGain = shakeAmplitude;
  After(shakeTime, noise, [noise] { noise->amplitudeGain = 0; }).OnRealTime().SetId(SHAKE_ID);
}

void CameraController::TryShake(float shakeTime, float shakeAmplitude) {
  // For callers that may run in a scene without a camera controller, where nothing happens.
  if (CameraController* controller = Current()) controller->ShakeCurrentCamera(shakeTime, shakeAmplitude);
}

void CameraController::DisableCurrentShake() {
  Tweens::Kill(SHAKE_ID);
  // A killed timer no longer resets the amplitude, so it is done here.
  if (CameraNoise* noise = CurrentShakeComponent()) noise->amplitudeGain = 0;
}

void CameraController::PlayConfetti() const {
  for (const EffectGenerateInfo& confetti : confettiEffects) confetti.CreateAndPlayEffect();
}

// ---- Points

bool CameraController::IsInCameraBounds(Vec3 worldsPosition, Vec2 offset) const {
  const Vec3 point = mainCamera->WorldToViewportPoint(worldsPosition);
  // The visible area runs from 0 to 1 on both axes, and z above 0 means in front of the camera; a
  // point behind it could otherwise pass. The offset widens the area on each side: with 0.1, an x
  // of -0.05 still counts as inside.
  return point.z > 0 && point.x > -offset.x && point.x < 1 + offset.x && point.y > -offset.y &&
         point.y < 1 + offset.y;
}

Vec2 CameraController::WorldToScreenPoint(Vec3 worldsPosition) const {
  return Vec2(mainCamera->WorldToScreenPoint(worldsPosition));
}

}  // namespace game
