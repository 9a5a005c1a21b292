#pragma once

#include <memory>
#include <vector>

#include "meta/tutorial/LevelTutorialStates.h"
#include "shell/save/SaveManager.h"

namespace game {

class SpawnUnitInRandomPlaceController;

/// Teaches a new player the first level in six steps. It holds the waves and the build place back, and hands
/// them over as the steps are done. One completed step is enough for it never to run again. It is part of
/// the level's template, and all that it started ends with that.
class LevelTutorialController : public Component {
 public:
  /// After the step's own start, also if that has already completed it.
  static inline GlobalEvent<BaseState&> OnStateStarted;
  static inline GlobalEvent<> OnStateCompleted;
  static inline GlobalEvent<> OnAllStatesCompleted;

  /// The stored flag, which the first completed step sets.
  static bool IsTutorialCompleted() { return SaveManager::IsLevelTutorialCompleted(); }
  static void SetIsTutorialCompleted(bool isCompleted) {
    SaveManager::SetLevelTutorialCompleted(isCompleted);
  }

  /// Whether the running level's interface waits for the tutorial: it is not done, and this level holds it.
  /// A level without one, even a new player's first, shows its start button at once.
  static bool IsAhead();

  /// The step that runs or is about to; null when the tutorial is over or was not needed.
  BaseState* CurrentState() const;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override;

 private:
  void CreateStates();
  void SetSpawning(bool isOn);
  void StartSystem();
  void State_OnStateCompleted();

  void UpdateUnderSoldierArrow(std::optional<Vec3> target);
  bool IsAtScreenEdge(Vec3 position) const;
  void SetUnderSoldierArrowShown(bool isShown);

  /// Shares of the screen within which a target counts as being at its edge.
  Vec2 viewportErrorForShowUnderSoldierArrow{0, 0};
  AnimationInfo showHideUnderSoldierArrowAnimation;
  Vec3 underSoldierArrowOffset = ZERO;
  Ref<SceneObject> underSoldierArrowPrefab;
  Ref<WaveController> waveController;
  /// A level need not have one.
  Ref<SpawnUnitInRandomPlaceController> spawnUnitInRandomPlaceController;
  Ref<ResourcesBuilding> resourceBuilding;
  Ref<UpgradedTowerController> upgradedInGameUnit;
  StateInfo openChestStateInfo;
  BuildUnitStateInfo buildUnitStateInfo;
  StateInfo startButtonStateInfo;
  StateInfo defendFirstWaveStateInfo;
  StateInfo collectResourcesStateInfo;
  BuildUnitStateInfo upgradeUnitStateInfo;

  std::vector<std::unique_ptr<BaseState>> stateSequence;
  std::size_t currentStateIndex = 0;
  Ref<SceneObject> underSoldierArrow;
  Vec3 underSoldierArrowScale = ONE;
  Tween underSoldierArrowTween;
  bool isUnderSoldierArrowShown = false;

  STEELHOLD_FIELDS(LevelTutorialController, Component, viewportErrorForShowUnderSoldierArrow,
                   showHideUnderSoldierArrowAnimation, underSoldierArrowOffset, underSoldierArrowPrefab,
                   waveController, spawnUnitInRandomPlaceController, resourceBuilding, upgradedInGameUnit,
                   openChestStateInfo, buildUnitStateInfo, startButtonStateInfo, defendFirstWaveStateInfo,
                   collectResourcesStateInfo, upgradeUnitStateInfo)
};

}  // namespace game
