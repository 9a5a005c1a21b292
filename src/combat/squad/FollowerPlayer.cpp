/*
 * Keeps a squad member at an offset from a followed point. Each physics step compares the flat
 * distance to that target with two limits, and the follower rests, walks or catches up at once. A
 * scripted path uses the same walking: each waypoint in turn becomes the offset, and a callback
 * ends the path. Deaths and respawns are also reported to the current squad, if there is one.
 */
#include "combat/squad/FollowerPlayer.h"

#include "combat/squad/PlayerController.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/physics/Collider.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(FollowerPlayer)

void FollowerPlayer::Initialize(Vec3 offset, SceneObject& pointToFollow) {
  followPoint = pointToFollow;
  followOffset = offset;
  SetFollowerActive(true);
  Initialize();
}

void FollowerPlayer::Kill() {
  BasePlayer::Kill();
  if (PlayerController* squad = PlayerController::Current()) squad->KillPlayer(*this);
}

void FollowerPlayer::Respawn(bool isInstance) {
  TeleportateToTargetPosition();
  if (PlayerController* squad = PlayerController::Current()) squad->RespawnPlayer(*this);
  BasePlayer::Respawn(isInstance);
}

void FollowerPlayer::ForceRespawn() {
  // Adds to the squad's living characters, which the plain `Respawn` used by `CatchUp` does not
  // do.
  if (PlayerController* squad = PlayerController::Current()) squad->AddAliveCharacter();
  Respawn(false);
}

void FollowerPlayer::SetFollowerActive(bool isOn) {
  // Only the model and collider are switched, not the whole object.
  model->SetActive(isOn);
  collider->SetEnabled(isOn);
}

Vec3 FollowerPlayer::TargetPosition() const {
  return followPoint ? followPoint->Position() + followOffset : Position();
}

void FollowerPlayer::TeleportateToTargetPosition() {
  SetPosition(TargetPosition());
  Object().SnapDrawnPose();
}

void FollowerPlayer::SetFollowerPath(std::vector<Vec3> path, Callback<FollowerPlayer&> onComplete) {
  // While this is off, reaching the target asks for the next waypoint instead of stopping the
  // walk.
  canControlFollower = false;
  targetPositions = std::move(path);
  OnPathComplete = std::move(onComplete);
}

void FollowerPlayer::Climb(float height) {
  // Kept in the offset too, so that a later teleport includes the height.
  followOffset.y = height;
  SetPosition(Flat(Position()) + UP * height);
}

SceneObject& FollowerPlayer::RecoursesNotificationParent() const {
  return unitDataBehaviour->CanvasTransform();
}

void FollowerPlayer::EachPhysicsStep() {
  BasePlayer::EachPhysicsStep();
  // `AdvanceAlongPath` relies on this check when it reads the follow point.
  if (!isAlive || !isInitialized || !followPoint) return;
  // Its height is set for it, by slopes and jetpacks; walking could never make up a difference.
  const float distance = Length(Flat(TargetPosition() - Position()));
  if (distance <= distanceToMove) {
    if (canControlFollower) {
      StopMoveAnimation();
    } else {
      AdvanceAlongPath();
    }
  } else if (distance > distanceForTeleport) {
    CatchUp();
  } else {
    MoveFollower(TargetPosition(), false);
  }
}

void FollowerPlayer::CatchUp() {
  if (isNeedTeleportViaRespawn) {
    Respawn(false);
  } else {
    TeleportateToTargetPosition();
  }
}

void FollowerPlayer::AdvanceAlongPath() {
  if (targetPositions.empty()) {
    // Before the call, which may set another path.
    canControlFollower = true;
    OnPathComplete(*this);
    return;
  }
  // With the point at x 10 and a waypoint at x 14, the offset becomes 4. It is relative, so the
  // target shifts if the point moves on, and the last one remains after the path.
  followOffset = targetPositions.front() - followPoint->Position();
  targetPositions.erase(targetPositions.begin());
}

}  // namespace game
