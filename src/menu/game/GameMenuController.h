#pragma once

#include "combat/camera/LevelZoomInfo.h"
#include "menu/main/MenuPartController.h"

namespace game {

class CustomButton;
class GameMenuWindow;

/// The tab from which the next level is started, or a stored one continued.
class GameMenuController : public MenuPartController {
 public:
  /// Before loading starts.
  Event<> OnPlayClicked;

  void Initialize() override {}
  void Enter() override;
  void Exit() override;

  /// Zooms the view, and after a moment loads the level. A second call meanwhile replaces the first.
  void LoadGameScene();

  /// Null unless the part is entered.
  game::GameMenuWindow* GameMenuWindow() const { return gameMenuWindow.Get(); }
  // These throw unless the part is entered.
  CustomButton& PlayButton() const;
  CustomButton& TasksButton() const;

 private:
  void Play();

  LevelZoomInfo defaultLevelZoomInfo;

  Ref<game::GameMenuWindow> gameMenuWindow;
  Tween pendingLoad;

  STEELHOLD_FIELDS(GameMenuController, MenuPartController, defaultLevelZoomInfo)
};

}  // namespace game
