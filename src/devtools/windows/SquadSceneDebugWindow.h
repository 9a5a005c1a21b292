/*
 * Declares the menu's debug window and the singleton through which it reaches objects of the menu
 * scene. The window hands the controller its list of unit types when it is created, and later
 * refers to a type by its position in that list. Both classes also share the tutorial's pause: the
 * window asks for it, the controller switches the object.
 */
#pragma once

#include "devtools/windows/BaseDebugWindow.h"
#include "foundation/core/Singleton.h"
#include "shell/data/GameTypes.h"

namespace game {

class GameMenuController;
class MetaTutorialController;

/// The developer window's way into the menu.
class SquadSceneDebugController : public Singleton<SquadSceneDebugController> {
 public:
  // Replaces the whole list, so it must run before a type is looked up by index.
  void SetUnitCardsCharacterTypes(std::vector<CharacterType> types) {
    unitCardsCharacterTypes = std::move(types);
  }
  // An index outside the list, or a call before the list is set, throws std::out_of_range.
  CharacterType GetCharacterTypeByIndex(int index) const { return unitCardsCharacterTypes.at(index); }
  void AddCardToPanel(int index, int level) const;
  void LoadGameScene();

  // These do nothing without a menu tutorial.
  void CompleteMetaTutorial();
  void DisableMetaTutorial();
  void EnableMetaTutorial();

 protected:
  void WhenCreated() override;

 private:
  Ref<GameMenuController> gameMenuController;
  Ref<MetaTutorialController> metaTutorialController;
  // In the order of the window's unit card dropdown.
  std::vector<CharacterType> unitCardsCharacterTypes;

  STEELHOLD_FIELDS(SquadSceneDebugController, Singleton)
};

/// The developer window of the menu: it grants cards, skills and rank points. The menu tutorial waits while
/// it is open.
class SquadSceneDebugWindow : public BaseDebugWindow {
 public:
  static constexpr std::string_view SCENE_NAME = "SquadScene";

  // Overridden to switch the tutorial back on. The default arguments come from the static type of
  // the caller's pointer or reference.
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

 protected:
  void WhenCreated() override;
  void ReloadGameScene() override { Scenes::Load(SCENE_NAME); }

 private:
  void WireUnitCards();
  void WireTowers();

  Ref<Dropdown> cardsTypesDropdown, towersTypesDropDown, towersAbilityTypesDropDown;
  Ref<TextInput> addCardLevelField, addUpgradeCardsField, addRankPointsField, towersCardsCountField,
      towersAbilityCountField;
  Ref<Button> addUnitCardButton, addUpgradeCardsButton, addRankPointsButton, addTowerCardButton,
      addTowerAbilityButton;
  Ref<Button> loadGameSceneButton, completeMetaTutorial;

  STEELHOLD_FIELDS(SquadSceneDebugWindow, BaseDebugWindow, cardsTypesDropdown, addUnitCardButton,
                   addCardLevelField, addUpgradeCardsButton, addUpgradeCardsField, loadGameSceneButton,
                   addRankPointsField, addRankPointsButton, completeMetaTutorial, towersTypesDropDown,
                   towersCardsCountField, addTowerCardButton, towersAbilityTypesDropDown,
                   towersAbilityCountField, addTowerAbilityButton)
};

}  // namespace game
