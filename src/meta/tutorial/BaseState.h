#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/animation/AnimationInfo.h"

namespace game {

/// What content says about one step of the level tutorial.
struct StateInfo {
  void Validate(Validator& validator) const;

  std::string tutorialKey;
  /// Game seconds after the step before it.
  float delayForStartState = 0;
  bool useArrow = false;
  Ref<SceneObject> arrowPrefab;
  /// From the target to the arrow.
  Vec3 offset = ZERO;
  Vec3 eulerAngles = ZERO;
  /// Only its duration counts.
  AnimationInfo showHideArrowAnimationInfo;

  STEELHOLD_RECORD(StateInfo, tutorialKey, delayForStartState, useArrow, arrowPrefab, offset, eulerAngles,
                   showHideArrowAnimationInfo)
};

/// One step of the level tutorial: a text, an arrow over its target, and something to wait for. The
/// `LevelTutorialController` owns it, and its subscriptions and tweens end with it.
class BaseState : public Tracked {
 public:
  Event<> OnStateCompleted;

  /// `stateInfo` has to outlive the step.
  explicit BaseState(const StateInfo& stateInfo) : stateInfo(stateInfo) {}

  std::string TutorialText() const;
  float DelayToStart() const { return stateInfo.delayForStartState; }
  /// Where the player has to go, if anywhere.
  virtual std::optional<Vec3> MainPurposePosition() const { return {}; }
  bool IsStarted() const { return isStarted; }

  /// A step with nothing left to do completes inside this call.
  virtual void StartState();
  void UpdateState();

 protected:
  virtual void Tick() {}
  /// Reports the step under its class's name, so renaming a step renames it in the analytics.
  void StateCompleted();
  /// Completes the step when the event is next raised.
  template <class... Args>
  void CompleteOn(Event<Args...>& event) {
    event.Subscribe(this, [this, &event] {
      event.Unsubscribe(this);
      StateCompleted();
    });
  }
  /// It goes when the step completes. Absent for a step that uses no arrows.
  Ref<SceneObject> SpawnArrow(const SceneObject& target);

  const StateInfo& stateInfo;

 private:
  std::vector<Ref<SceneObject>> arrows;
  bool isStarted = false;
};

}  // namespace game
