/*
 * Runs an enemy that burrows along its path after its first hit and fights with a gun at the main
 * base. Hit starts the dig-in clip, whose events call StartMoveUnderground; CheckFinishPoint or
 * the sight of the base then calls DigOut, and OnDigOut hands movement back. The flags
 * isStartedMovingUnderground, isInBaseRange and wasDrillDropped keep these steps from repeating,
 * since clips, path and base can each ask for them. Initialize resets the flags for a new life.
 */
#include "level/enemies/EnemyMiner.h"

#include "combat/effects/EffectHandler.h"
#include "combat/units/Gun.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/animation/AnimatorSwaps.h"

namespace game {
namespace {

const Operation START_MOVE_UNDERGROUND("StartMoveUnderground", &EnemyMiner::StartMoveUnderground);
const Operation ON_DIG_OUT("OnDigOut", &EnemyMiner::OnDigOut);
const Operation STOP_DIG_EFFECT("StopDigEffect", &EnemyMiner::StopDigEffect);
const Operation DROP_DRILL_AND_TAKE_GUN("DropDrillAndTakeGun", &EnemyMiner::DropDrillAndTakeGun);

/// An operation takes no argument, so these are reached through the animator's event.
constexpr std::pair<std::string_view, void (EnemyMiner::*)(bool)> SWITCHES[] = {
    {"MakeInvulnerable", &EnemyMiner::MakeInvulnerable},
    {"PlayDigEffect", &EnemyMiner::PlayDigEffect},
    {"ParentDrillToHand", &EnemyMiner::ParentDrillToHand},
    {"TrySetCanMove", &EnemyMiner::TrySetCanMove},
};

}  // namespace

STEELHOLD_REGISTER(EnemyMiner)

void EnemyMiner::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(drill && weapon && drill != weapon, "a miner needs a drill and a weapon");
  validator.Require(backDrillHolder && leftHand && rightHand,
                    "a miner needs a backDrillHolder and both hands");
  validator.Require(digTrail && digVfx && digInVfxPosition && digOutVfxPosition,
                    "a miner needs a digTrail, a digVfx and its two positions");
  validator.Require(Animator() && animatorOverrider, "a miner needs an animator and an animatorOverrider");
  validator.Require(buriedSpeedMultiplayer > 0, "a miner needs a buriedSpeedMultiplayer above 0");
}

void EnemyMiner::WhenCreated() {
  Enemy::WhenCreated();
  Animator()->OnClipEvent.Subscribe(this, &EnemyMiner::Animator_OnClipEvent);
}

void EnemyMiner::Animator_OnClipEvent(const ClipEvent& event) {
  for (const auto& [name, handler] : SWITCHES) {
    // Any argument but 0 counts as true, and an event whose name isn't in the table is ignored
    // here.
    if (event.call == name) (this->*handler)(event.argument != 0);
  }
}

// ---- Life

void EnemyMiner::Initialize() {
  // The last life may have left the drill in a hand, on the ground or under the model, so it goes
  // back to its holder first.
  drill->Object().SetParent(backDrillHolder.Get());
  drill->Initialize();
  Enemy::Initialize();
  animatorOverrider->ReplaceAnimations(false);
  shouldShoot = false;
  wasDamageTaken = wasDrillDropped = isStartedMovingUnderground = isInBaseRange = false;
  MakeInvulnerable(false);
  digOutPointIndex = 0;
}

void EnemyMiner::Hit(BaseUnit* owner, float damage, bool isCritical) {
  // A hit that arrives while CanShoot() is false is dropped whole: it does no damage and doesn't
  // count as the first hit.
  if (!CanShoot()) return;
  Enemy::Hit(owner, damage, isCritical);
  // The first hit that it survives uses up its one chance to dig, even when there is no room, so
  // later hits never start a dig in this life.
  if (isAlive && !std::exchange(wasDamageTaken, true) && HasRoomToDig()) DigIn();
}

void EnemyMiner::Activate(BaseUnit& characterToAttack) {
  Enemy::Activate(characterToAttack);
  if (isInBaseRange || !IsMainBase(characterToAttack)) return;
  // Set before DigOut runs, which makes the TrySetCanMove calls there and in OnDigOut do nothing
  // at the base.
  isInBaseRange = true;
  DropDrillAndTakeGun();
  if (isStartedMovingUnderground) DigOut();
}

void EnemyMiner::Kill() {
  Enemy::Kill();
  // Only the drill is dropped here, as a dead miner takes no gun. It also sets wasDrillDropped, so
  // a late clip event can't arm the body.
  TryDropDrill();
  digTrail->StopEffect();
  StopDigEffect();
}

void EnemyMiner::ModelStartHiding() {
  Enemy::ModelStartHiding();
  drill->SetPhysicsEnabled(false);
  // The drill hangs under the model again so that it goes away with the body, with its physics off
  // so that it can't pull free.
  drill->Object().SetParent(model.Get());
}

// ---- Digging

bool EnemyMiner::HasRoomToDig() const {
  if (isInBaseRange || !moveByPointsInfo) return false;
  // With 10 points and a margin of 2 it may dig in only while the index is below 8. The signed
  // size lets a path shorter than the margin give a negative limit, not a huge one.
  return moveByPointsInfo->currentPointIndex <
         std::ssize(moveByPointsInfo->points) - movePointsFromEndToNotDigIn;
}

void EnemyMiner::DigIn() {
  TrySetCanMove(false);
  StopMoveAnimation();
  Animator()->SetTrigger(DIG_IN_KEY);

  const int lastPoint = static_cast<int>(moveByPointsInfo->points.size()) - 1;
  const int passed = std::max(moveByPointsInfo->currentPointIndex - 1, 0);
  const int buried = ToInt(minMaxPathAdditionalFactor.RandomValue() * static_cast<float>(lastPoint));
  // With 11 points, lastPoint is 10. At index 4 with a factor of 0.5, passed is 3 and buried is 5,
  // so it comes up once the index is above 8. A factor of 0.9 would give 12, which is cut to 9 so
  // that index 10 can still trigger it.
  digOutPointIndex = std::min(passed + buried, lastPoint - 1);
}

void EnemyMiner::StartMoveUnderground() {
  // A repeated clip event must not multiply the speed again, because DigOut divides it only once.
  if (std::exchange(isStartedMovingUnderground, true)) return;
  digTrail->PlayLoopingEffect(true);
  TrySetCanMove(true);
  SetSpeedCoefficient(SpeedCoefficient() * buriedSpeedMultiplayer);
  animatorOverrider->ReplaceAnimations(true);
  // The base came into sight while it was digging in.
  if (isInBaseRange) DigOut();
}

void EnemyMiner::CheckFinishPoint() {
  Enemy::CheckFinishPoint();
  if (isAlive && isStartedMovingUnderground && digOutPointIndex > 0 &&
      moveByPointsInfo->currentPointIndex > digOutPointIndex) {
    DigOut();
  }
}

void EnemyMiner::DigOut() {
  // Cleared first, so the next CheckFinishPoint can't start a second exit.
  isStartedMovingUnderground = false;
  TrySetCanMove(false);
  SetSpeedCoefficient(SpeedCoefficient() / buriedSpeedMultiplayer);
  Animator()->SetTrigger(DIG_OUT_KEY);
  digTrail->StopEffect();
}

void EnemyMiner::OnDigOut() {
  TrySetCanMove(true);
  MakeInvulnerable(false);
}

void EnemyMiner::MakeInvulnerable(bool isInvulnerable) {
  // Hit reads this through CanShoot(), while the trigger collider lets other bodies pass through.
  canShoot = !isInvulnerable;
  collider->SetTrigger(isInvulnerable);
}

void EnemyMiner::TrySetCanMove(bool value) {
  if (!isInBaseRange) canMove = value;
}

void EnemyMiner::PlayDigEffect(bool isDigIn) {
  digVfx->Object().SetPosition((isDigIn ? digInVfxPosition : digOutVfxPosition)->Position());
  digVfx->PlayLoopingEffect(true);
}

void EnemyMiner::StopDigEffect() { digVfx->StopEffect(); }

// ---- The drill and the gun

void EnemyMiner::ParentDrillToHand(bool isLeft) {
  if (!wasDrillDropped) drill->Object().SetParent((isLeft ? leftHand : rightHand).Get());
}

void EnemyMiner::DropDrillAndTakeGun() {
  // Must be tested before TryDropDrill, which sets the flag; otherwise the gun would be taken out
  // again on each call.
  if (wasDrillDropped) return;
  TryDropDrill();
  TakeGunToHand();
}

void EnemyMiner::TryDropDrill() {
  if (std::exchange(wasDrillDropped, true)) return;
  drill->Object().SetParent(nullptr);
  drill->DropWeapon();
}

void EnemyMiner::TakeGunToHand() {
  SceneObject& gun = weapon->Object();
  gun.SetParent(rightHand.Get());
  gun.SetLocalPosition(ZERO);
  gun.SetLocalRotation(NO_ROTATION);
  // The gun grows from nothing to its StartScale, and shouldShoot is set only when that ends, so
  // the miner can't fire with a half-shown gun.
  gun.SetLocalScale(ZERO);
  animatorOverrider->ReplaceAnimations(true);
  showGunAnimation.Setup(ScaleTo(gun, weapon->StartScale(), showGunAnimation.duration), gun)
      .OnComplete(this, [this] { shouldShoot = true; });
}

}  // namespace game
