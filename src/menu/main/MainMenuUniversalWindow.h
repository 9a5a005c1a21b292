#pragma once

#include "menu/data/MenuPartType.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Sprite;
}

namespace game {

class CustomButton;
class MainMenuButton;
class RankView;

struct MainMenuUniversalWindowInfo : BaseWindowInfo {
  /// One for each of the window's tabs, in their order.
  std::vector<MenuPartType> buttonTypes;
  MenuPartType selectedButtonType = MenuPartType::None;
};

/// What stays on screen for the whole visit to the menu: the tab bar, the player's rank and the settings
/// button. It steps aside, keeping its selection, while the player looks through the levels.
class MainMenuUniversalWindow : public BaseWindow {
 public:
  struct ButtonInfo {
    std::string Name() const;

    Ref<Sprite> icon;
    std::string nameKey;

    STEELHOLD_RECORD(ButtonInfo, icon, nameKey)
  };

  /// A tab that is not locked was pressed.
  Event<MenuPartType> OnButtonClicked;

  void Show(WindowInfoPtr info = nullptr) override;

  /// As if the player had pressed that tab.
  void SelectMenuButton(MenuPartType type);
  /// For good: no level opens it.
  void LockMenuButton(MenuPartType type);
  /// The tab's object, or null.
  SceneObject* GetMenuPartButtonTransform(MenuPartType type) const;

  void ShowRank();
  void HideRank();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void SetUpTab(MainMenuButton& button, MenuPartType type);
  MainMenuButton* FindTab(MenuPartType type) const;
  void OnTabPressed(MainMenuButton& button);

  std::vector<Ref<MainMenuButton>> buttons;
  Ref<Sprite> lockedSprite;
  OrderedMap<MenuPartType, ButtonInfo> buttonInfos;
  Ref<RankView> rankView;
  Ref<CustomButton> settingsButton;
  /// Shown, it has the settings button in the place of the rank.
  Ref<BaseAnimation> moveUpSettingsButton;

  Ref<MainMenuButton> currentSelectedButton;
  bool isRankShown = false;

  STEELHOLD_FIELDS(MainMenuUniversalWindow, BaseWindow, buttons, lockedSprite, buttonInfos, rankView,
                   settingsButton, moveUpSettingsButton)
};

}  // namespace game
