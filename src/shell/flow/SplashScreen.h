#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class CanvasGroup;
class EventSystem;
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// Chooses the scene that the splash loads: a new player starts in the first level, others in the menu.
class LoadFirstSceneByAbTest {
 public:
  static constexpr int MENU_SCENE_INDEX = 1;
  static constexpr int GAME_SCENE_INDEX = 2;

  static void SetFirstSceneIndex();
  static int FirstSceneIndex();
};

/// Covers the screen while the publisher's services start and the first scene loads beside it, and then
/// fades away. Input is locked from that load until the fade has ended.
class SplashScreen : public Component {
 public:
  /// Tags the tweens that must survive the first scene's `GameManager`.
  static constexpr std::string_view HIDE_CANVAS_TWEEN_ID = "hide_canvas";

  /// As the fade begins.
  static inline GlobalEvent<> OnSplashEndLoading;
  /// When it has ended, just before input is released.
  static inline GlobalEvent<> OnGameSceneLoad;

  /// From its creation until `OnGameSceneLoad`.
  static bool IsShowing();

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void Validate(Validator& validator) const override;

 private:
  void ShowLocalLogo();
  void StartLoading();
  Routine Run(Tween progress);
  static Routine WaitZorbel();
  Routine HideCanvas();

  float delayBeforeLoad = 1;  // seconds
  /// Seconds that the bar takes to fill.
  float minLoadTime = 2;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> group;
  Ref<Image> progressImage;
  Ref<EventSystem> eventSystem;
  /// Without it, the first scene may read the configuration before the overrides have come.
  bool isNeedLoadSceneAfterZorbel = false;
  /// Folders of templates that are named by path, and would else be parsed in the frame that first shows one.
  std::vector<std::string> preloadedFolders;
  Ref<Image> logoImage;
  Ref<Sprite> chinaLogoSprite;

  bool isFirstLoading = false;

  STEELHOLD_FIELDS(SplashScreen, Component, delayBeforeLoad, minLoadTime, canvas, group, progressImage,
                   eventSystem, isNeedLoadSceneAfterZorbel, preloadedFolders, logoImage, chinaLogoSprite)
};

/// Makes the splash, under its own object.
class SplashScreenController : public Component {
 protected:
  void WhenCreated() override;

 private:
  static constexpr std::string_view SPLASH_SCREEN_PATH = "SplashScreen/SplashScreen";

  STEELHOLD_FIELDS(SplashScreenController, Component)
};

}  // namespace game
