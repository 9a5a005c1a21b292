/*
 * Runs the tutorial's steps one at a time, with `currentStateIndex` as the only record of where it
 * is. `StartSystem` starts the current step after its delay, `AfterFrame` ticks it, and its
 * completion moves the index on and starts the next. Beside the steps, an arrow at a soldier's
 * feet points to the current goal while that is at the edge of the screen or beyond it.
 */
#include "meta/tutorial/LevelTutorialController.h"

#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/camera/CameraController.h"
#include "combat/squad/PlayerController.h"
#include "combat/units/BaseUnit.h"
#include "foundation/math/CustomMath.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/SpawnUnitInRandomPlaceController.h"
#include "level/waves/WaveController.h"

namespace game {

STEELHOLD_REGISTER(LevelTutorialController)

void LevelTutorialController::Validate(Validator& validator) const {
  validator.Require(waveController && resourceBuilding && upgradedInGameUnit && underSoldierArrowPrefab,
                    "the tutorial needs its waveController, resourceBuilding, upgradedInGameUnit and "
                    "underSoldierArrowPrefab");
  validator.Require(!waveController || waveController->WavesCount() >= 2,
                    "the tutorial goes on after the first wave, so the level needs a second");
}

// With the tutorial done, the sequence stays empty. `CurrentState` is then null and `AfterFrame`
// does nothing, so the level keeps its waves and build place as they are.
void LevelTutorialController::WhenCreated() {
  if (IsTutorialCompleted()) return;
  SetSpawning(false);
  upgradedInGameUnit->Object().SetActive(false);
  upgradedInGameUnit->SetIsUpgradeAvailable(false);

  underSoldierArrow = Instantiate(*underSoldierArrowPrefab, Object());
  // The template's scale is kept before the arrow is shrunk to nothing, as it is the size that
  // showing the arrow grows back to.
  underSoldierArrowScale = underSoldierArrow->LocalScale();
  underSoldierArrow->SetLocalScale(ZERO);

  CreateStates();
  StartSystem();
}

// The order of these lines is the order of play. The build step and the upgrade step share one
// place, so the upgrade has to come later. The steps hold references to the infos, which are
// fields of this component.
void LevelTutorialController::CreateStates() {
  stateSequence.push_back(std::make_unique<OpenChestState>(*resourceBuilding, openChestStateInfo));
  stateSequence.push_back(std::make_unique<BuildUnitState>(*upgradedInGameUnit, buildUnitStateInfo));
  stateSequence.push_back(std::make_unique<StartButtonState>(startButtonStateInfo));
  stateSequence.push_back(std::make_unique<DefendFirstWaveState>(*waveController, defendFirstWaveStateInfo));
  stateSequence.push_back(std::make_unique<CollectResourcesState>(collectResourcesStateInfo));
  stateSequence.push_back(std::make_unique<UpgradeUnitState>(*upgradedInGameUnit, upgradeUnitStateInfo));
  for (const auto& state : stateSequence) {
    state->OnStateCompleted.Subscribe(this, &LevelTutorialController::State_OnStateCompleted);
  }
}

// The flag is set by the first completed step, so this turns false while the later steps are still
// to come.
bool LevelTutorialController::IsAhead() {
  if (IsTutorialCompleted()) return false;
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  return level && level->Object().GetComponentInChildren<LevelTutorialController>();
}

BaseState* LevelTutorialController::CurrentState() const {
  return currentStateIndex < stateSequence.size() ? stateSequence[currentStateIndex].get() : nullptr;
}

void LevelTutorialController::SetSpawning(bool isOn) {
  waveController->SetIsNeedSpawn(isOn);
  if (spawnUnitInRandomPlaceController) spawnUnitInRandomPlaceController->SetIsNeedSpawn(isOn);
}

// Needs a current step. During the delay that step is already current: its goal can guide the
// arrow, but `UpdateState` doesn't tick it yet. The callback keeps the step itself, because
// `StartState` may complete it and move the index on before the event is raised.
void LevelTutorialController::StartSystem() {
  BaseState& state = *CurrentState();
  After(state.DelayToStart(), this, [&state] {
    state.StartState();
    OnStateStarted.Raise(state);
  });
}

// The index moves first, so listeners that ask for `CurrentState` get the next step, or null after
// the last one. After the last step, `OnAllStatesCompleted` is raised before `OnStateCompleted`.
void LevelTutorialController::State_OnStateCompleted() {
  currentStateIndex++;
  if (CurrentState()) {
    StartSystem();
  } else {
    SetSpawning(true);
    // `AfterFrame` returns early once no step is left, so nothing later would hide the arrow.
    SetUnderSoldierArrowShown(false);
    OnAllStatesCompleted.Raise();
  }
  SetIsTutorialCompleted(true);
  OnStateCompleted.Raise();
}

void LevelTutorialController::AfterFrame() {
  BaseState* state = CurrentState();
  if (!state) return;
  UpdateUnderSoldierArrow(state->MainPurposePosition());
  state->UpdateState();
}

// Without a goal or a living soldier the arrow is told to hide and stays where it was while it
// shrinks. Otherwise it follows the first living soldier and turns about the vertical axis only,
// even while hidden, so it is in place when it appears.
void LevelTutorialController::UpdateUnderSoldierArrow(std::optional<Vec3> target) {
  PlayerController* squad = PlayerController::Current();
  const bool hasSoldier = squad && !squad->AliveFriendlyCharacters().empty();
  SetUnderSoldierArrowShown(target && hasSoldier && IsAtScreenEdge(*target));
  if (!target || !hasSoldier) return;

  const Vec3 soldier = squad->AliveFriendlyCharacters().front()->Object().DrawnPosition();
  underSoldierArrow->SetPosition(soldier + underSoldierArrowOffset);
  underSoldierArrow->SetEuler({0, CustomMath::YAngle(*target - soldier), 0});
}

// The share is negated to narrow the bounds: with 0.1, a target in the outer tenth of the screen
// counts as being at the edge, and so does one off screen.
bool LevelTutorialController::IsAtScreenEdge(Vec3 position) const {
  return !CameraController::Instance().IsInCameraBounds(position, -viewportErrorForShowUnderSoldierArrow);
}

// This is called every frame, so an unchanged wish must return early, or the tween would restart
// each time and never finish. The old tween is killed so that two don't set the scale at once.
void LevelTutorialController::SetUnderSoldierArrowShown(bool isShown) {
  if (isShown == isUnderSoldierArrowShown) return;
  isUnderSoldierArrowShown = isShown;
  const AnimationInfo& info = showHideUnderSoldierArrowAnimation;
  underSoldierArrowTween.Kill();
  underSoldierArrowTween = info.Scale(*underSoldierArrow, isShown ? underSoldierArrowScale : ZERO);
}

}  // namespace game
