#pragma once

#include "combat/interfaces/IClimbable.h"
#include "combat/interfaces/IResourceCollector.h"
#include "combat/units/BasePlayer.h"

namespace game {

/// A member of the squad. It keeps to its own spot beside the leader, walking there when it falls behind
/// and dropping in by parachute when it falls far behind. It reports its deaths and respawns to the
/// `PlayerController`, which makes and destroys it.
class FollowerPlayer : public BasePlayer, public IResourceCollector, public IClimbable {
 public:
  using BasePlayer::Initialize;
  void Initialize(Vec3 offset, SceneObject& pointToFollow);
  void Kill() override;
  void Respawn(bool isInstance) override;
  /// A respawn that the squad counts as one more living member.
  virtual void ForceRespawn();

  bool CanShoot() const override { return canShoot && isFightEnabled; }
  /// While off it neither shoots nor takes hits.
  void SetFightEnabled(bool isOn) { isFightEnabled = isOn; }
  /// Shows or hides the model, together with the collider.
  virtual void SetFollowerActive(bool isOn);

  Vec3 FollowOffset() const { return followOffset; }
  void SetFollowOffset(Vec3 offset) { followOffset = offset; }
  /// Its spot; where it stands if it has no leader.
  Vec3 TargetPosition() const;
  virtual void TeleportateToTargetPosition();
  /// Walks through the points and calls back once. It then follows the leader at the last point's offset.
  virtual void SetFollowerPath(std::vector<Vec3> path, Callback<FollowerPlayer&> onComplete);

  Vec3 Position() const override { return BasePlayer::Position(); }
  void Climb(float height) override;
  SceneObject& RecoursesNotificationParent() const override;
  int MultiplyResourceAmount(int amount) const override { return amount; }

 protected:
  void EachPhysicsStep() override;

  float distanceToMove = 0.5f;
  float distanceForTeleport = 10;
  bool isNeedTeleportViaRespawn = true;

  Ref<SceneObject> followPoint;
  bool isFightEnabled = true;

 private:
  void CatchUp();
  void AdvanceAlongPath();

  Vec3 followOffset = ZERO;
  /// False while it walks a path.
  bool canControlFollower = true;
  std::vector<Vec3> targetPositions;
  Callback<FollowerPlayer&> OnPathComplete;

  STEELHOLD_FIELDS(FollowerPlayer, BasePlayer, distanceToMove, distanceForTeleport, isNeedTeleportViaRespawn)
};

}  // namespace game
