/*
 * Each step here prepares its part of the level, then waits for an event of the game that means
 * the player has done it. `StartState` calls the base first and subscribes after that. Steps that
 * lead somewhere also report a goal, which may change or be absent from frame to frame. The waves
 * and the build place are opened by the steps that need them.
 */
#include "meta/tutorial/LevelTutorialStates.h"

#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourceMagnet.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/PlayerController.h"
#include "level/waves/WaveController.h"
#include "level/windows/GameWindow.h"

namespace game {

OpenChestState::OpenChestState(ResourcesBuilding& resourcesBuilding, const StateInfo& info)
    : BaseState(info), resourcesBuilding(resourcesBuilding) {}

// Without a chest there is no goal, so the soldier's arrow stays hidden.
std::optional<Vec3> OpenChestState::MainPurposePosition() const {
  if (!resourcesBuilding) return {};
  return resourcesBuilding->Object().Position();
}

void OpenChestState::StartState() {
  // The base start comes first because the step may complete just below. Run afterwards, it would
  // mark a finished step as started.
  BaseState::StartState();
  // The level takes the chest away if an earlier run has opened it.
  if (!resourcesBuilding || resourcesBuilding->HasDropped()) return StateCompleted();
  SpawnArrow(resourcesBuilding->Object());
  CompleteOn(resourcesBuilding->OnResourcesDropped);
}

BuildUnitState::BuildUnitState(UpgradedTowerController& upgradedInGameUnit, const BuildUnitStateInfo& info)
    : BaseState(info),
      upgradedInGameUnit(upgradedInGameUnit),
      showUnitAnimationInfo(info.showUnitAnimationInfo) {}

// Includes the arrow's offset, so the goal is the spot where the arrow stands and not the place
// itself.
std::optional<Vec3> BuildUnitState::MainPurposePosition() const {
  return upgradedInGameUnit->Object().Position() + stateInfo.offset;
}

// `UpgradeUnitState` inherits this start and replaces only `AwaitPurchase`.
void BuildUnitState::StartState() {
  BaseState::StartState();
  SpawnArrow(upgradedInGameUnit->Object());
  upgradedInGameUnit->Activate();
  AwaitPurchase();
}

// The animation takes the place's present scale as its goal, so it has to be set up before the
// scale is cleared.
void BuildUnitState::AwaitPurchase() {
  CompleteOn(upgradedInGameUnit->OnSpawned);
  SceneObject& place = upgradedInGameUnit->Object();
  showUnitAnimationInfo.Scale(place, place.LocalScale());
  place.SetLocalScale(ZERO);
}

void StartButtonState::StartState() {
  BaseState::StartState();
  OnStateStarted.Raise();
  CompleteOn(GameWindow::OnStartWaveButtonClick);
}

DefendFirstWaveState::DefendFirstWaveState(WaveController& waveController, const StateInfo& info)
    : BaseState(info), waveController(waveController) {}

// Turns on only the wave controller. The spawner of units in random places stays off until the
// whole tutorial is over.
void DefendFirstWaveState::StartState() {
  BaseState::StartState();
  waveController->SetIsNeedSpawn(true);
  WaveController::OnWaveCompleted.Subscribe(this, &DefendFirstWaveState::WaveController_OnWaveCompleted);
}

// An index of 0 leaves the step waiting, while 1 completes it. Spawning stops again so that no
// further wave comes while the player collects and upgrades. `LevelTutorialController` turns it
// back on after the last step.
void DefendFirstWaveState::WaveController_OnWaveCompleted(int nextWaveIndex) {
  if (nextWaveIndex <= 0) return;
  WaveController::OnWaveCompleted.Unsubscribe(this);
  waveController->SetIsNeedSpawn(false);
  StateCompleted();
}

// The target is first chosen in `Tick`, so there is no goal until the step has started and ticked.
std::optional<Vec3> CollectResourcesState::MainPurposePosition() const {
  if (!targetResource) return {};
  return targetResource->Object().Position();
}

// The list is taken once, so pickups dropped later get no arrow and aren't waited for. With none
// lying about, the step completes at once.
void CollectResourcesState::StartState() {
  BaseState::StartState();
  for (const Ref<Resource>& resource : ResourcesStorage::Instance().Resources()) {
    droppedResources.push_back({resource, SpawnArrow(resource->Object())});
    resource->OnEndFly.Subscribe(this, [this, resource] { Resource_OnEndFly(resource); });
  }
  if (droppedResources.empty()) StateCompleted();
}

// The arrows follow their pickups, and are hidden while these fly. The goal is picked from
// everything in the storage, marked or not, and stays as it was while there is no squad.
void CollectResourcesState::Tick() {
  for (const auto& [resource, arrow] : droppedResources) {
    if (!arrow) continue;
    // One that was dropped on its way gets its arrow back, wherever it has fallen.
    arrow->SetActive(!resource->ResourceMagnet().IsFlying());
    arrow->SetPosition(resource->Object().Position() + stateInfo.offset);
  }
  if (const PlayerController* squad = PlayerController::Current()) {
    targetResource = ResourcesStorage::Instance().FindClosestResource(squad->Object());
  }
}

// The arrow is only switched off here, since `BaseState` still lists it and destroys it on
// completion. With three pickups marked, the third to arrive completes the step.
void CollectResourcesState::Resource_OnEndFly(Ref<Resource> resource) {
  const auto marked = std::ranges::find(droppedResources, resource, &Marked::resource);
  if (marked->arrow) marked->arrow->SetActive(false);
  droppedResources.erase(marked);
  if (droppedResources.empty()) StateCompleted();
}

// Doesn't call the base version, so the place isn't shrunk and grown again. Listening starts
// before the upgrade is offered, so one bought from then on can't be missed.
void UpgradeUnitState::AwaitPurchase() {
  CompleteOn(upgradedInGameUnit->OnUpgraded);
  upgradedInGameUnit->SetIsUpgradeAvailable(true);
}

}  // namespace game
