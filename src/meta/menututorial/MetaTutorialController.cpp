/*
 * Runs the menu tutorial as a list of steps and an index of the current one. A step first reports
 * completion, which advances the index and may store it, and then its exit, which enters the step
 * at the new index.
 */
#include "meta/menututorial/MetaTutorialController.h"

#include "level/data/LevelSavedInfo.h"
#include "menu/main/MainMenuManager.h"
#include "meta/menututorial/MetaTutorialUiController.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(MetaTutorialController)

void MetaTutorialController::Validate(Validator& validator) const {
  validator.Require(metaTutorialUiController, "it needs its overlay");
  validator.Require(playGameStateInfo.isFinishedState, "the last step must finish the tutorial");
}

void MetaTutorialController::Initialize(MainMenuManager& mainMenuManager) {
  CreateStates({mainMenuManager, metaTutorialUiController});
  currentStateIndex = SaveManager::MetaTutorialStateIndex();
  // The range is known only once the steps exist, so they are created first. With eight steps, 0
  // to 7 are valid, and FINISHED, being -1, ends here.
  if (currentStateIndex < 0 || currentStateIndex >= StatesCount()) return Object().Destroy();

  Object().SetActive(true);
  // The offer to continue a stored level would lie over the first step.
  SaveManager::SetLevelSavedInfo({});
  // Both events must be connected before the first step is entered, because a step can complete
  // inside EnterState.
  for (const auto& state : states) {
    state->OnStateCompleted.Subscribe(this, &MetaTutorialController::Advance);
    state->OnStateExited.Subscribe(this, &MetaTutorialController::EnterCurrentState);
  }
  EnterCurrentState();
}

// The saved progress is a position in this list, so inserting or reordering steps changes what a
// stored index means.
void MetaTutorialController::CreateStates(MetaTutorial::Stage stage) {
  using MetaTutorial::GoToMenuPartState;
  states.push_back(std::make_unique<GoToMenuPartState>(stage, goToShopPartStateInfo));
  states.push_back(std::make_unique<MetaTutorial::BuyPackageState>(stage, buyPackageStateInfo));
  states.push_back(std::make_unique<GoToMenuPartState>(stage, goToSquadPartStateInfo));
  states.push_back(std::make_unique<MetaTutorial::UpgradeCardState>(stage, upgradeCardStateInfo));
  states.push_back(std::make_unique<GoToMenuPartState>(stage, goToSquadPartStateInfo));
  states.push_back(std::make_unique<MetaTutorial::EquipCardState>(stage, equipCardStateInfo));
  states.push_back(std::make_unique<GoToMenuPartState>(stage, goToGamePartStateInfo));
  states.push_back(std::make_unique<MetaTutorial::PlayGameState>(stage, playGameStateInfo));
}

void MetaTutorialController::Advance(const MetaTutorial::BaseState& completed) {
  // Advancing comes before saving, so that the stored index names the next step: completing step 1
  // as a checkpoint stores 2.
  currentStateIndex++;
  if (completed.Info().isFinishedState) {
    SaveManager::SetMetaTutorialStateIndex(FINISHED);
  } else if (completed.Info().isSavedState) {
    SaveManager::SetMetaTutorialStateIndex(currentStateIndex);
  }
}

void MetaTutorialController::EnterCurrentState() {
  if (currentStateIndex < StatesCount()) states[currentStateIndex]->EnterState();
}

}  // namespace game
