/*
 * Turns physics steps into aiming and firing for a character on the player's side. SetEnemy stores
 * the target and opens or ends the fight; each step then turns the upper body and runs the fire
 * timer, which calls Attack. isBackward ties fighting to moving: aiming and MoveFollower write it,
 * the turning and animation overrides read it. The PlayerActivator must be linked before
 * Initialize, Kill or VisibleEnemies run, since they use it without a null test.
 */
#include "combat/units/BasePlayer.h"

#include "combat/effects/EffectHandler.h"
#include "combat/squad/PlayerController.h"
#include "combat/targeting/PlayerActivator.h"
#include "combat/weapons/BaseBulletController.h"
#include "engine/animation/Animator.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(BasePlayer)

void BasePlayer::WhenLoaded() {
  BaseCharacter::WhenLoaded();
  if (!playerActivator) playerActivator = GetComponentInChildren<game::PlayerActivator>(Search::All);
}

void BasePlayer::Validate(Validator& validator) const {
  BaseCharacter::Validate(validator);
  validator.Require(playerActivator, "a friendly character needs a PlayerActivator");
}

void BasePlayer::WhenStarted() {
  BaseCharacter::WhenStarted();
  if (isInitializeOnStart && !isInitialized) Initialize();
}

void BasePlayer::Initialize() {
  BaseCharacter::Initialize();
  playerActivator->Initialize(*this);
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

void BasePlayer::Hit(BaseUnit* owner, float damage, bool isCritical) {
  const PlayerController* squad = PlayerController::Current();
  if (!squad || squad->CanPlayerReceiveDamage()) BaseCharacter::Hit(owner, damage, isCritical);
}

void BasePlayer::Kill() {
  BaseCharacter::Kill();
  playerActivator->KillPlayer();
}

void BasePlayer::OnParachuteLand() {
  BaseCharacter::OnParachuteLand();
  playerActivator->RespawnPlayer();
}

// ---- Fighting

void BasePlayer::SetEnemy(BaseUnit* newEnemy) {
  enemy = newEnemy;
  // Otherwise an attack still waiting for its aim would keep the lost target.
  if (!newEnemy) characterToShoot = nullptr;
  SetIsInFight(newEnemy != nullptr);
}

void BasePlayer::SetIsInFight(bool inFight) {
  // Read before the base call, which overwrites isInFight.
  const bool hasChanged = inFight != isInFight;
  BaseCharacter::SetIsInFight(inFight);
  if (!inFight) {
    isBackward = false;
    currentFireDelay = 0;
    // Holds for the next fight's first shot; after that RunFireTimer draws random delays.
    if (useFirstShotDelay) randomizedFireDelay = firstShotDelay;
  } else if (hasChanged && shouldResetRechargeTimerOnEnemyEnter) {
    // The timer also counts while there is no enemy, so without this reset a character idle for
    // longer than its delay would fire at once.
    currentFireDelay = 0;
  }
}

std::span<const Ref<BaseUnit>> BasePlayer::VisibleEnemies() const {
  return playerActivator->VisibleEnemies();
}

void BasePlayer::EachPhysicsStep() {
  if (!isAlive) return;
  if (isInFight && enemy && isShootingEnabled) {
    AimAt(*enemy);
  } else {
    // The direction runs from target to character, so minus forward makes the body look straight
    // ahead.
    SetBodyRotation(-Object().Forward(), false);
  }
  RunFireTimer();
}

void BasePlayer::AimAt(const BaseUnit& target) {
  const Vec3 aim = GetCenterPositionForUnit(target);
  const float range = Distance(Position(), aim);
  // A range that grew since the last step means retreat: 5.0 then 5.1 gives true, an equal range
  // false.
  isBackward = previousRange < range;
  previousRange = range;
  SetBodyRotation(Flat(Position() - aim), false);
  if (isNeedAimInXAxis && aim.y >= MIN_PITCH_HEIGHT && bulletController && rotationTransform) {
    PitchTowards(*rotationTransform, bulletController->Object().Position(), aim, minDistanceForRotateByXAxis);
  }
}

void BasePlayer::RunFireTimer() {
  if (enemy && currentFireDelay > randomizedFireDelay) {
    Attack(*enemy);
    // Restarts whether or not the shot left; one that did not line up stays pending in the base
    // class.
    currentFireDelay = 0;
    randomizedFireDelay = RandomizedFireDelay();
  } else {
    currentFireDelay += Time::StepLength();
  }
}

void BasePlayer::CharacterShooted(BaseUnit& characterToAttack) {
  OnCharacterShooted.Raise(*this, characterToAttack);
}

// ---- Moving

void BasePlayer::MoveFollower(Vec3 followPoint, bool isConstantSpeed) {
  const Vec3 toPoint = followPoint - Position();
  // With speed 300 and a step of 0.02 s the factor is 6: a point 0.5 m off along x gives 3, one 2
  // m off gives 12, which a limitedSpeed of 7 cuts to 7.
  Vec3 velocity = (isConstantSpeed ? Normalized(toPoint) : toPoint) * (speed * Time::StepLength());
  if (!isConstantSpeed) {
    velocity.x = Clamp(velocity.x, -limitedSpeed, limitedSpeed);
    velocity.z = Clamp(velocity.z, -limitedSpeed, limitedSpeed);
  }
  rigidbody->SetVelocity(velocity);
  SetMovementAnimation(Distance(lastPosition, Position()));
  SetRotation(Flat(toPoint), false);
  if (enemy) {
    isBackward = enemy->Position().z < Position().z;
    SetBodyRotation(Flat(Position() - enemy->Position()), false);
  }
  lastPosition = Position();
}

void BasePlayer::SetRotation(Vec3 direction, bool isInstance) {
  // The legs face away from the movement while it retreats, to match the backward run.
  BaseCharacter::SetRotation(isBackward ? -direction : direction, isInstance);
}

void BasePlayer::SetMovementAnimation(float distance) {
  BaseCharacter::SetMovementAnimation(distance);
  if (auto* animator = Animator()) animator->SetBool(BACKWARD_KEY, isBackward);
}

// ---- Upgrades

void BasePlayer::TryUpgrade(const UpgradeSettings* upgradeSettings, int upgradeLevel) {
  if (!upgradeSettings) return;
  if (upgradeSettings->upgradeType == UpgradeType::CharacterLevel) {
    for (const auto& info : upgradeSettings->upgradedParametersInfos.infos)
      TryUpgradeCharacterParameter(info);
  }
  ChangeUpgradeLevel(upgradeLevel);
}

void BasePlayer::PlayUpgradeEffect() {
  if (upgradeEffect) upgradeEffect->PlayEffectWithoutDestroy();
}

void BasePlayer::ApplySavedCharacterParameters(SavedCharacterParametersInfo& info) {
  if (!info.characterParametersInfos) {
    auto& saved = info.characterParametersInfos.emplace();
    for (const auto& [type, parameter] : characterParametersInfos) saved.push_back(parameter);
    return;
  }
  // SetCharacterParameter skips types that the character lacks, and a saved Health rescales the
  // current health too.
  for (const auto& saved : *info.characterParametersInfos) SetCharacterParameter(saved.type, saved.value);
  ChangeUpgradeLevel(info.upgradeLevelNumber);
}

}  // namespace game
