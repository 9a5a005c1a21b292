#include "shell/flow/SceneLoader.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "foundation/input/TouchManager.h"
#include "shell/flow/MapTransitionWindow.h"

namespace game {

namespace {

/// Lets the driver hand back at once what the old scene drew with.
void Settle() {
  if (gl::Device::Exists()) gl::Device::Current().Settle();
}

}  // namespace

STEELHOLD_REGISTER(SceneLoader)

void SceneLoader::Validate(Validator& validator) const {
  validator.Require(transitionWindow, "it needs a transition window");
}

void SceneLoader::WhenCreated() {
  renderTexture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), /*isSmoothed=*/false);
  currentTransitionWindow = Instantiate(*transitionWindow, Object());
}

void SceneLoader::LoadMainScene(Callback<> callback) {
  Cover(true, false, {this, [this, callback = std::move(callback)] {
                        SetComeFromMap(true);
                        LoadScene(MAIN_SCENE_NAME);
                        callback();
                      }});
}

void SceneLoader::LoadMenuScene() {
  Cover(false, false, {this, [this] { LoadScene(MENU_SCENE_NAME); }});
}

void SceneLoader::LoadMap() {
  Cover(false, false, {this, [this] { LoadScene(MAIN_SCENE_NAME); }});
}

void SceneLoader::LoadMapDebug(bool fromMapToMain) {
  if (currentTransitionWindow) std::exchange(currentTransitionWindow, nullptr)->Object().Destroy();
  Cover(fromMapToMain, true, {this, [this] {
                                UpdateMainCamera();
                                MakeScreenshot();
                              }});
}

void SceneLoader::Cover(bool fromMapToMainScene, bool isFake, Callback<> whenCovered) {
  if (!currentTransitionWindow) currentTransitionWindow = Instantiate(*transitionWindow, Object());
  if (!isFake) TouchManager::DisableInput(this);
  auto info = std::make_shared<MapTransitionInfo>();
  info->fromMapToMainScene = fromMapToMainScene;
  info->isFake = isFake;
  info->onShowed.Subscribe(std::move(whenCovered));
  // The last picture of the old scene is only wanted while the cover is up; at the screen's size it is
  // 13 MB on a large phone.
  info->onHided.Subscribe(this, [this] {
    renderTexture->Release();
    Settle();
  });
  currentTransitionWindow->Show(std::move(info));
}

void SceneLoader::LoadScene(std::string_view sceneToLoad) {
  UpdateMainCamera();
  // Nothing shows the old scene's last picture, so none is taken: drawn at the screen's size, it stood 16 MB
  // above both scenes' data in the frame of the change on a large phone. The old scene's camera still goes
  // off until the new scene's takes over, as it did once that picture was taken.
  if (mainCamera) mainCamera->Object().SetActive(false);
  renderTexture->Release();
  Settle();
  Scenes::Load(sceneToLoad);
}

void SceneLoader::UpdateMainCamera() {
  if (CameraController::IsInstanceExist()) mainCamera = CameraController::Instance().MainCamera();
}

void SceneLoader::MakeScreenshot() {
  if (!mainCamera) return;
  mainCamera->Object().SetActive(true);
  mainCamera->SetTargetTexture(renderTexture.get());
  mainCamera->Render();
  mainCamera->SetTargetTexture(nullptr);
  mainCamera->Object().SetActive(false);
}

}  // namespace game
