/*
 * Runs a scripted walk, talk and fight on top of the ordinary enemy behaviour. The three-argument
 * Initialize stores a point and a callback, CheckFinishPoint walks the bandit there and calls
 * back, and ActivateFight sets the flag without which CanShoot and IsTimerStarted stay false.
 * BanditParley drives that sequence: the first sighting orders the bandit to the spot where he
 * stands, the arrival leads to Speak, and a delayed call starts the fight.
 */
#include "level/enemies/EnemyBandit.h"

#include "combat/targeting/EnemyActivator.h"
#include "engine/animation/Animator.h"
#include "foundation/animation/BaseAnimation.h"

namespace game {
namespace {

const Operation ACTIVATE_FIGHT("ActivateFight", &EnemyBandit::ActivateFight);
const Operation DEACTIVATE_FIGHT("DeactivateFight", &EnemyBandit::DeactivateFight);
const Operation CLEAR_EVENT("ClearEvent", &EnemyBandit::ClearEvent);

}  // namespace

STEELHOLD_REGISTER(EnemyBandit)

void EnemyBandit::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(dialogueBarAnimation && Animator(),
                    "a bandit needs a dialogueBarAnimation and an animator");
}

void EnemyBandit::Initialize() {
  Enemy::Initialize();
  isFightActive = false;
  movePosition.reset();
  HideBubble();
}

void EnemyBandit::Initialize(const SceneObject& moveTransform, bool canShowBubble,
                             Callback<EnemyBandit&> onArrival) {
  if (canShowBubble) {
    dialogueBarAnimation->Object().SetActive(true);
    dialogueBarAnimation->Show();
  }
  isFightActive = false;
  movePosition = moveTransform.Position();
  onComplete = std::move(onArrival);
  canMove = true;
}

void EnemyBandit::CheckFinishPoint() {
  if (!movePosition) return Enemy::CheckFinishPoint();
  // After an arrival movePosition stays set, so the bandit waits here instead of falling back to
  // his path.
  if (!canMove || !isAlive) return;
  if (Distance(Position(), *movePosition) > spawnOffset) return Move(*movePosition);
  // Cleared before the callback runs, so that the arrival is reported once and a new order given
  // inside the callback can set it again.
  canMove = false;
  StopMoveAnimation();
  // A copy, since it may clear itself or give the next order.
  const Callback<EnemyBandit&> arrived = onComplete;
  arrived(*this);
}

void EnemyBandit::ActivateFight() {
  HideBubble();
  isFightActive = true;
  // Without a path the last order stands. With one, dropping movePosition hands CheckFinishPoint
  // back to the base class.
  if (!moveByPointsInfo) return;
  movePosition.reset();
  canMove = !IsHeldUpByBase();
}

void EnemyBandit::DeactivateFight() {
  HideBubble();
  enemyActivator->Deactivate();
  enemyActivator->SetEnabled(false);
  charactersToAttack.clear();
}

void EnemyBandit::HideBubble() {
  if (!dialogueBarAnimation->IsShow()) return;
  dialogueBarAnimation->HideAndDeactivate(dialogueBarAnimation->Object());
}

void EnemyBandit::SetBanditAnimation(bool isMain) {
  Animator()->SetTrigger(isMain ? DIALOGUE_KEY : BANDIT_IDLE_KEY);
}

// ---- The parley

STEELHOLD_REGISTER(BanditParley)

void BanditParley::Validate(Validator& validator) const {
  validator.Require(flag && GetComponent<EnemyBandit>(), "a parley needs a flag, and a bandit on its object");
}

void BanditParley::Initialize(Enemy& enemy) {
  EnemyComponent::Initialize(enemy);
  // Stops a speech timer left from an earlier life, which carries this same id and would start the
  // fight too soon.
  Tweens::Kill(this);
  hasBegun = false;
  flag->SetActive(true);
}

void BanditParley::Activate(BaseUnit&) {
  // Sightings repeat every frame, so only the first may give the order.
  if (std::exchange(hasBegun, true)) return;
  connectedEnemy.As<EnemyBandit>()->Initialize(Object(), true, {this, &BanditParley::Speak});
}

void BanditParley::Speak(EnemyBandit& bandit) {
  bandit.ClearEvent();
  bandit.SetBanditAnimation(true);
  After(speechDuration, this, [this, &bandit] {
    flag->SetActive(false);
    bandit.SetBanditAnimation(false);
    bandit.ActivateFight();
  }).SetId(this);
}

}  // namespace game
