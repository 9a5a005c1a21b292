/*
 * Gives a menu part its own camera, which `Enter` and `Exit` switch on and off through
 * `ChangeCamera`.
 */
#include "menu/main/MenuPartController.h"

#include "engine/camera/VirtualCamera.h"

namespace game {

STEELHOLD_REGISTER(MenuPartController)

void MenuPartController::Validate(Validator& validator) const {
  validator.Require(menuPartType != game::MenuPartType::None, "it needs a menuPartType");
  validator.Require(mainVirtualCamera, "it needs a mainVirtualCamera");
}

void MenuPartController::WhenCreated() {
  // If `Enter` came first, switching the camera off here would leave it off:
  // `currentSelectedCamera` already holds it, so `ChangeCamera` would return early.
  if (!isEntered) mainVirtualCamera->Object().SetActive(false);
}

void MenuPartController::Enter() {
  isEntered = true;
  ChangeCamera(mainVirtualCamera);
}

void MenuPartController::Exit() {
  isEntered = false;
  ChangeCamera(nullptr);
}

void MenuPartController::ChangeCamera(Ref<VirtualCamera> camera) {
  if (camera == currentSelectedCamera) return;
  if (currentSelectedCamera) currentSelectedCamera->Object().SetActive(false);
  currentSelectedCamera = camera;
  if (camera) camera->Object().SetActive(true);
}

}  // namespace game
