/*
 * Moves the point that the squad follows from an origin to the destination and counts the trips.
 * SpawnPlayer places the point and waits, EachFrame moves it, and Arrive picks the next origin or
 * closes the iteration. playerState guards the cycle, from None through Descending and Moving back
 * to None.
 */
#include "devtools/damagetest/DamageTestPlayerController.h"

#include "combat/camera/CameraController.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"

namespace game {

STEELHOLD_REGISTER(DamageTestPlayerController)

void DamageTestPlayerController::Validate(Validator& validator) const {
  validator.Require(destinationPoint && !originPoints.empty(), "the walk needs an origin and a destination");
  validator.Require(movementDuration > 0, "the walk needs a duration");
}

void DamageTestPlayerController::WhenCreated() {
  const auto resume = [this] {
    if (isLoopActive) SpawnPlayer();
  };
  PlayerController::OnCharactersLanded.Subscribe(this, resume);
  PlayerController::OnCharacterRespawned.Subscribe(this, resume);
}

void DamageTestPlayerController::WhenStarted() {
  PlayerController& squad = PlayerController::Instance();
  const Vec3 start = originPoints.front()->Position();
  squad.PreInitialize(CameraController::Instance(), WeatherType::Default, Object(), start);
  squad.Initialize(start, start, true);
}

void DamageTestPlayerController::SpawnPlayer() {
  if (playerState != PlayerState::None) return;
  playerState = PlayerState::Descending;
  pointToFollow = PlayerController::Instance().MainPointToFollow().Object();
  pointToFollow->SetPosition(originPoints[pointNumber]->Position());
  // LoadNextIteration can clear the state during a wait, and the old wait would then start the new
  // walk early.
  descent.Kill();
  descent = After(descendingWaitTime, this, [this] {
    time = 0;
    playerState = PlayerState::Moving;
  });
}

void DamageTestPlayerController::EachFrame() {
  if (time < 1 && isLoopActive) {
    time += Time::Delta() / movementDuration;
    // The lerp starts from the current position: over 10 units with steps of 0.1, the first frame
    // covers 1 and the second 0.2 of the remaining 9.
    pointToFollow->SetPosition(Lerp(pointToFollow->Position(), destinationPoint->Position(), time));
  } else if (playerState == PlayerState::Moving) {
    Arrive();
  }
}

void DamageTestPlayerController::Arrive() {
  OnNextPoint.Raise();
  playerState = PlayerState::None;
  pointNumber = (pointNumber + 1) % originPoints.size();
  // Three origins run 0, 1, 2 and wrap to 0, which completes an iteration. With 2 iterations, the
  // first wrap raises OnIterationEnded with 1 and the second raises OnLoopEnded.
  if (pointNumber > 0) return;
  if (++iteration < iterationsCount) return OnIterationEnded.Raise(iteration);
  OnLoopEnded.Raise();
  iteration = 0;
  isLoopActive = false;
}

void DamageTestPlayerController::LoadNextIteration() {
  if (++iteration >= iterationsCount) return OnIterationEnded.Raise(iteration);
  // A time of 1 halts the walk, and the None state keeps EachFrame from calling Arrive and lets
  // SpawnPlayer through.
  time = 1;
  playerState = PlayerState::None;
  pointNumber = 0;
  OnIterationEnded.Raise(iteration);
  SpawnPlayer();
}

}  // namespace game
