#pragma once

// The six steps of the level tutorial, in their order.

#include <vector>

#include "meta/tutorial/BaseState.h"

namespace game {

class Resource;
class ResourcesBuilding;
class UpgradedTowerController;
class WaveController;

struct BuildUnitStateInfo : StateInfo {
  /// Of the build place as it appears.
  AnimationInfo showUnitAnimationInfo;

  STEELHOLD_DERIVED_RECORD(BuildUnitStateInfo, StateInfo, showUnitAnimationInfo)
};

class OpenChestState : public BaseState {
 public:
  OpenChestState(ResourcesBuilding& resourcesBuilding, const StateInfo& info);

  std::optional<Vec3> MainPurposePosition() const override;
  void StartState() override;

 private:
  Ref<ResourcesBuilding> resourcesBuilding;
};

class BuildUnitState : public BaseState {
 public:
  BuildUnitState(UpgradedTowerController& upgradedInGameUnit, const BuildUnitStateInfo& info);

  std::optional<Vec3> MainPurposePosition() const override;
  void StartState() override;

 protected:
  /// Makes the place's offer, and listens for it to be bought.
  virtual void AwaitPurchase();

  Ref<UpgradedTowerController> upgradedInGameUnit;

 private:
  const AnimationInfo& showUnitAnimationInfo;
};

class StartButtonState : public BaseState {
 public:
  static inline GlobalEvent<> OnStateStarted;

  using BaseState::BaseState;

  void StartState() override;
};

class DefendFirstWaveState : public BaseState {
 public:
  DefendFirstWaveState(WaveController& waveController, const StateInfo& info);

  void StartState() override;

 private:
  void WaveController_OnWaveCompleted(int nextWaveIndex);

  Ref<WaveController> waveController;
};

/// Marks every pickup that lies about at its start, and waits for all of them.
class CollectResourcesState : public BaseState {
 public:
  using BaseState::BaseState;

  std::optional<Vec3> MainPurposePosition() const override;
  void StartState() override;

 protected:
  void Tick() override;

 private:
  struct Marked {
    Ref<Resource> resource;
    Ref<SceneObject> arrow;
  };

  void Resource_OnEndFly(Ref<Resource> resource);

  /// Those not yet collected.
  std::vector<Marked> droppedResources;
  Ref<Resource> targetResource;
};

class UpgradeUnitState : public BuildUnitState {
 public:
  using BuildUnitState::BuildUnitState;

 protected:
  void AwaitPurchase() override;
};

}  // namespace game
