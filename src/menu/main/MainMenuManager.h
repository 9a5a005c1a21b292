#pragma once

#include "menu/main/MenuPartController.h"

namespace game {

class MainMenuUniversalWindow;
class MetaTutorialController;

/// The root of the menu scene. It shows the tab bar, enters one of the parts below its object at a time, and
/// on arrival offers to continue a level that was left in progress. A tab without a part stays locked.
class MainMenuManager : public Component {
 public:
  /// The offer to continue a level has been put up.
  static inline GlobalEvent<> OnPopUpShown;
  /// That offer was declined.
  static inline GlobalEvent<> OnPopUpClose;
  /// After the part has been entered.
  Event<MenuPartType> OnMenuPartChanged;

  /// Leaves the tab bar's selection as it is; `MainMenuUniversalWindow::SelectMenuButton` moves both. A type
  /// without a controller leaves no part entered.
  void GoToMenuPart(MenuPartType type);
  MenuPartType CurrentMenuPartType() const;

  /// The first of that class, or null.
  template <class T>
  T* GetMenuPartController() const {
    for (const Ref<MenuPartController>& controller : menuPartControllers) {
      if (T* found = controller.As<T>()) return found;
    }
    return nullptr;
  }

  /// The tab bar; null until the manager has started.
  MainMenuUniversalWindow* ShowedWindow() const { return showedWindow.Get(); }
  /// The tab's object, or null.
  SceneObject* GetMenuPartButtonTransform(MenuPartType type) const;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  Ref<MenuPartController> FindPart(MenuPartType type) const;
  void ShowTabBar();
  void OnTabPressed(MenuPartType type);

  void TryShowContinueGameWindow();
  void ShowLeaveWarning();
  void ShowContinueQuestion();
  void ContinueStoredLevel();
  void DropStoredLevel();

  std::vector<Ref<MenuPartController>> menuPartControllers;
  /// Optional.
  Ref<MetaTutorialController> tutorialController;
  /// The part that the menu opens on.
  MenuPartType selectedButtonType = MenuPartType::Game;

  Ref<MenuPartController> currentPartController;
  Ref<MainMenuUniversalWindow> showedWindow;

  STEELHOLD_FIELDS(MainMenuManager, Component, menuPartControllers, tutorialController, selectedButtonType)
};

}  // namespace game
