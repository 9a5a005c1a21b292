#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "level/enemies/Enemy.h"

namespace engine {
struct ClipEvent;
}

namespace game {

class AnimatorOverrider;

/// Digs in when it is first hit, travels underground faster and out of reach, and comes up further along its
/// path, or at the main base. It is unarmed until it drops its drill. Its clips time each step: they call the
/// handlers below by name, with an `argument` of 1 for true.
class EnemyMiner : public Enemy {
 public:
  static constexpr AnimatorKey DIG_IN_KEY{"DigIn"};
  static constexpr AnimatorKey DIG_OUT_KEY{"DigOut"};

  void Initialize() override;
  void Hit(BaseUnit* owner, float damage, bool isCritical) override;
  void Kill() override;
  void Activate(BaseUnit& characterToAttack) override;

  // ---- For its clips
  void StartMoveUnderground();
  void OnDigOut();
  void MakeInvulnerable(bool isInvulnerable);
  void PlayDigEffect(bool isDigIn);
  void StopDigEffect();
  void ParentDrillToHand(bool isLeft);
  /// Does nothing at the base.
  void TrySetCanMove(bool value);
  /// Once in each life.
  void DropDrillAndTakeGun();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void ModelStartHiding() override;
  void CheckFinishPoint() override;

 private:
  void Animator_OnClipEvent(const ClipEvent& event);
  bool HasRoomToDig() const;
  void DigIn();
  void DigOut();
  void TryDropDrill();
  void TakeGunToHand();

  Ref<Gun> drill;
  Ref<SceneObject> backDrillHolder;
  Ref<SceneObject> leftHand;
  Ref<SceneObject> rightHand;
  float buriedSpeedMultiplayer = 1;
  int movePointsFromEndToNotDigIn = 2;
  /// The share of the path's points that it passes underground.
  MinMaxValue minMaxPathAdditionalFactor;
  Ref<EffectHandler> digTrail;
  Ref<EffectHandler> digVfx;
  Ref<SceneObject> digInVfxPosition;
  Ref<SceneObject> digOutVfxPosition;
  AnimationInfo showGunAnimation;
  Ref<AnimatorOverrider> animatorOverrider;

  bool wasDamageTaken = false;
  bool wasDrillDropped = false;
  bool isStartedMovingUnderground = false;
  bool isInBaseRange = false;
  /// The path point after which it comes up. With 0 it stays down until the base.
  int digOutPointIndex = 0;

  STEELHOLD_FIELDS(EnemyMiner, Enemy, drill, backDrillHolder, leftHand, rightHand, buriedSpeedMultiplayer,
                   movePointsFromEndToNotDigIn, minMaxPathAdditionalFactor, digTrail, digVfx,
                   digInVfxPosition, digOutVfxPosition, showGunAnimation, animatorOverrider)
};

}  // namespace game
