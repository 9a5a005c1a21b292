/*
 * Connects the menu's debug buttons to the calls that grant cards, skills and rank points, load
 * the game scene or finish the menu tutorial. The window reads its dropdowns and text fields at
 * the moment of a click and passes the values on, partly through the controller singleton, which
 * holds the scene objects it found and the list of unit types. A dropdown's position serves as an
 * index into such a list, so the options and the list must keep the same order.
 */
#include "devtools/windows/SquadSceneDebugWindow.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "foundation/core/Extensions.h"
#include "menu/game/GameMenuController.h"
#include "menu/main/MainMenuManager.h"
#include "meta/menututorial/MetaTutorialController.h"
#include "meta/rank/RankManager.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

SquadSceneDebugController& Menu() { return SquadSceneDebugController::Instance(); }

}  // namespace

STEELHOLD_REGISTER(SquadSceneDebugController)
STEELHOLD_REGISTER(SquadSceneDebugWindow)

void SquadSceneDebugController::WhenCreated() {
  gameMenuController = FindFirst<GameMenuController>();
  // The tutorial is switched off until the menu starts it.
  metaTutorialController =
      Ref(FindFirst<MainMenuManager>())->GetComponentInChildren<MetaTutorialController>(Search::All);
}

void SquadSceneDebugController::AddCardToPanel(int index, int level) const {
  UnitCardsStorage::AddUnitCard(GetCharacterTypeByIndex(index), level, "");
}

void SquadSceneDebugController::LoadGameScene() { gameMenuController->LoadGameScene(); }

// The finished state is saved before the tutorial's object is destroyed, so the record does not
// depend on that object.
void SquadSceneDebugController::CompleteMetaTutorial() {
  if (!metaTutorialController) return;
  SaveManager::SetMetaTutorialStateIndex(MetaTutorialController::FINISHED);
  metaTutorialController->Object().Destroy();
}

void SquadSceneDebugController::DisableMetaTutorial() {
  if (metaTutorialController) metaTutorialController->Object().SetActive(false);
}

void SquadSceneDebugController::EnableMetaTutorial() {
  if (metaTutorialController) metaTutorialController->Object().SetActive(true);
}

void SquadSceneDebugWindow::WhenCreated() {
  BaseDebugWindow::WhenCreated();
  WireUnitCards();
  WireTowers();
  loadGameSceneButton->OnClick.Subscribe(&Menu(), &SquadSceneDebugController::LoadGameScene);
  completeMetaTutorial->OnClick.Subscribe(&Menu(), &SquadSceneDebugController::CompleteMetaTutorial);
  addRankPointsButton->OnClick.Subscribe(
      this, [this] { RankManager::AddRankPoints(Extensions::ToInt(addRankPointsField->Text())); });
  // Hide undoes this, so the two calls must stay a pair.
  Menu().DisableMetaTutorial();
}

void SquadSceneDebugWindow::WireUnitCards() {
  const std::vector<CharacterType> types = CommonObjectsData::GetUnitCardsCharacterTypes();
  // The controller gets the same list, in the same order, as the options below: position 2 in the
  // dropdown means types[2].
  Menu().SetUnitCardsCharacterTypes(types);
  cardsTypesDropdown->SetOptions(NamesOf(types));
  addUnitCardButton->OnClick.Subscribe(this, [this] {
    // A level below 1 is raised to 1, so typing 0 or -3 adds a card of level 1.
    Menu().AddCardToPanel(cardsTypesDropdown->Value(),
                          std::max(1, Extensions::ToInt(addCardLevelField->Text())));
  });
  addUpgradeCardsButton->OnClick.Subscribe(this, [this] {
    UnitCardsStorage::AddUpgradeCards(Menu().GetCharacterTypeByIndex(cardsTypesDropdown->Value()),
                                      Extensions::ToInt(addUpgradeCardsField->Text()), "");
  });
}

void SquadSceneDebugWindow::WireTowers() {
  std::vector<TowerUnitType> towers = ValuesOf<TowerUnitType>();
  // None goes before the options are built and the list is captured, which keeps dropdown
  // positions and list indexes equal.
  std::erase(towers, TowerUnitType::None);
  towersTypesDropDown->SetOptions(NamesOf(towers));
  // The handler keeps its own copy of the list, because the local one is gone by the time of a
  // click.
  addTowerCardButton->OnClick.Subscribe(this, [this, towers] {
    if (const auto count = ParseInt(towersCardsCountField->Text())) {
      TowerCardsStorage::AddCardsCount(towers.at(towersTypesDropDown->Value()), *count, "");
    }
  });

  towersAbilityTypesDropDown->SetOptions(TowersSkills::AllAvailableSkills().Keys());
  addTowerAbilityButton->OnClick.Subscribe(this, [this] {
    if (const auto count = ParseInt(towersAbilityCountField->Text())) {
      // Skills are chosen by the shown text, which is the key itself, so no index list is needed
      // here.
      TowerSkillsStorage::AddSkill(towersAbilityTypesDropDown->SelectedText(), *count, "");
    }
  });
}

void SquadSceneDebugWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseDebugWindow::Hide(std::move(onComplete), isNeedDestroy);
  Menu().EnableMetaTutorial();
}

}  // namespace game
