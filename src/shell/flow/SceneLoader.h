#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class MapTransitionWindow;

/// Every change of scene after the splash: it locks input, covers the screen and replaces all scenes. It
/// outlives them, so that the cover can open again. The lock ends with the old scene's `TouchManager`.
/// A change that is asked for while another is still covering the screen replaces it.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  static constexpr std::string_view MAIN_SCENE_NAME = "SampleScene";
  static constexpr std::string_view MENU_SCENE_NAME = "SquadScene";

  /// True from entering a level from the menu until the level's camera has used it.
  static bool IsComeFromMap() { return *isComeFromMap; }
  static void SetComeFromMap(bool isFromMap) { *isComeFromMap = isFromMap; }

  /// From the menu into a level. The callback runs once the load has been asked for.
  void LoadMainScene(Callback<> callback = {});
  void LoadMenuScene();
  /// Builds the level scene anew.
  void LoadMap();
  /// Plays the transition, and loads nothing.
  void LoadMapDebug(bool fromMapToMain);

  /// Takes the level's camera, if there is one.
  void UpdateMainCamera();
  void UpdateMainCamera(Ref<Camera> newCamera) { mainCamera = newCamera; }
  /// Keeps a last picture of the world, and switches its camera off.
  void MakeScreenshot();

 protected:
  void WhenCreated() override;
  void Validate(Validator& validator) const override;

 private:
  void Cover(bool fromMapToMainScene, bool isFake, Callback<> whenCovered);
  void LoadScene(std::string_view sceneToLoad);

  static inline Global<bool> isComeFromMap;

  Ref<MapTransitionWindow> transitionWindow;

  Ref<MapTransitionWindow> currentTransitionWindow;
  Ref<Camera> mainCamera;
  std::shared_ptr<RenderTexture> renderTexture;

  STEELHOLD_FIELDS(SceneLoader, Singleton, transitionWindow)
};

}  // namespace game
