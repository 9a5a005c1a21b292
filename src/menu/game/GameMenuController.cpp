/*
 * Opens the window of this tab when the part is entered and turns its play press into a delayed
 * level load. Enter fills the window reference that the button accessors rely on, and Exit clears
 * it. A press raises OnPlayClicked first, then the camera zooms out, and the callback given to
 * that zoom loads the main scene.
 */
#include "menu/game/GameMenuController.h"

#include "combat/camera/CameraController.h"
#include "menu/game/GameMenuWindow.h"
#include "shell/flow/SceneLoader.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

void LoadLevel() {
  // The advert callback belongs to the application and not to the controller, because the
  // controller may go with the menu while the scene loads.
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

void GameMenuController::LoadGameScene() {
  // Without this, a zoom still under way would run its own callback as well and the level would be
  // loaded twice.
  pendingLoad.Kill();
  pendingLoad = CameraController::Instance().ZoomOut(defaultLevelZoomInfo, {this, LoadLevel});
}

}  // namespace game
