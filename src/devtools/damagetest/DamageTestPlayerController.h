#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Lands the squad of the damage test, and in a loop walks it from each origin point to the destination.
class DamageTestPlayerController : public Component {
 public:
  enum class PlayerState { None, Descending, Moving };

  /// With the number of iterations done.
  Event<int> OnIterationEnded;
  Event<> OnLoopEnded;
  Event<> OnNextPoint;

  void SetIsLoopActive(bool isActive) { isLoopActive = isActive; }
  void SetIterations(int count) { iterationsCount = count; }
  /// Puts the leader on the next origin point, to set off after a wait. Does nothing while it is under way.
  void SpawnPlayer();
  /// Cuts this iteration short.
  void LoadNextIteration();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void Arrive();

  int iterationsCount = 1;
  float movementDuration = 1;
  float descendingWaitTime = 3;
  Ref<SceneObject> destinationPoint;
  std::vector<Ref<SceneObject>> originPoints;

  std::size_t pointNumber = 0;
  int iteration = 0;
  /// The share of the walk that is done.
  float time = 1;
  PlayerState playerState = PlayerState::None;
  Ref<SceneObject> pointToFollow;
  Tween descent;
  bool isLoopActive = false;

  STEELHOLD_FIELDS(DamageTestPlayerController, Component, iterationsCount, movementDuration,
                   descendingWaitTime, destinationPoint, originPoints)
};

}  // namespace game
