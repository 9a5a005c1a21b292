#include "menu/game/GameMenuController.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/VirtualCamera.h"
#include "menu/game/GameMenuWindow.h"
#include "shell/flow/SceneLoader.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

void LoadLevel() {
  SceneLoader::Instance().LoadMainScene(
      {Owner::Application(), [] { ZorbelController::ShowInterstitial("ad_interstitial_load_game_scene"); }});
}

}  // namespace

STEELHOLD_REGISTER(GameMenuController)

void GameMenuController::Enter() {
  MenuPartController::Enter();
  gameMenuWindow =
      dynamic_cast<game::GameMenuWindow*>(WindowManager::Instance().ShowWindow(WindowType::GameMenu));
  if (!gameMenuWindow) return;
  gameMenuWindow->OnPlayClicked.Subscribe(this, &GameMenuController::Play);
  gameMenuWindow->OnStarterPackButtonClicked.Subscribe(gameMenuWindow.Get(),
                                                       &game::GameMenuWindow::OpenStarterPack);
}

void GameMenuController::Exit() {
  MenuPartController::Exit();
  gameMenuWindow = nullptr;
  WindowManager::Instance().Hide(WindowType::GameMenu);
}

CustomButton& GameMenuController::PlayButton() const { return gameMenuWindow->PlayButton(); }

CustomButton& GameMenuController::TasksButton() const { return gameMenuWindow->TasksButton(); }

void GameMenuController::Play() {
  OnPlayClicked.Raise();
  LoadGameScene();
}

void GameMenuController::LoadGameScene() { ZoomOut({this, LoadLevel}); }

void GameMenuController::ZoomOut(Callback<> whenDone) {
  pendingLoad.Kill();
  VirtualCamera* camera = CameraController::Instance().CurrentVirtualCamera();
  if (!camera) {
    whenDone();
    return;
  }
  const AnimationInfo& zoom = defaultLevelZoomInfo.zoomOutOnMapTransition;
  const float startFov = camera->FieldOfView();
  const float targetFov = startFov + defaultLevelZoomInfo.zoomOutFovOffset;
  zoom.Setup(TweenBetween(camera, 0.f, 1.f, zoom.duration,
                          [=](float share) { camera->SetFieldOfView(Lerp(startFov, targetFov, share)); }),
             this);
  pendingLoad = After(defaultLevelZoomInfo.delayToStartMapTransition, std::move(whenDone)).OnRealTime();
}

}  // namespace game
