/*
 * Drives an enemy from spawn to death on two clocks: each frame it picks a target and fires or
 * looks for a fight, and each physics step it returns to its post, patrols or follows its path.
 * Activate and Deactivate keep the list of units that the frame step chooses from, and starting or
 * ending a fight resets the flags that the physics step reads. One timer, currentFireDelay, serves
 * both the shots and the wait before returning. Initialize has to come before the enemy is
 * enabled, and WhenStarted sees to that if nobody has called it.
 */
#include "level/enemies/Enemy.h"

#include "battlefield/pickups/Resource.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/PointToFollow.h"
#include "combat/targeting/EnemyActivator.h"
#include "combat/units/Gun.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/math/Flat.h"
#include "foundation/scene/Relays.h"
#include "level/enemies/EnemyDifficultyCoefficientController.h"
#include "level/enemies/EnemyGeneralSettings.h"
#include "level/run/InGameBase.h"
#include "level/waves/WaveInfo.h"
#include "shell/data/UnitReplaceParameters.h"

namespace game {
namespace {

/// Metres under the ground at which an enemy lies in ambush.
constexpr float AMBUSH_DEPTH = 2;

}  // namespace

STEELHOLD_REGISTER(Enemy)

void Enemy::WhenLoaded() {
  BaseCharacter::WhenLoaded();
  if (!enemyActivator) enemyActivator = GetComponentInChildren<EnemyActivator>();
  if (enemyComponents.empty()) enemyComponents = GetComponents<EnemyComponent>();
}

void Enemy::Validate(Validator& validator) const {
  BaseCharacter::Validate(validator);
  validator.Require(enemyActivator, "an enemy needs an EnemyActivator");
  // This is the setting in healthSettings, not the member canRespawn, which marks a respawn that
  // is due.
  validator.Require(!healthSettings.canRespawn, "an enemy must have canRespawn off");
  validator.Require(!isAmbush || ambushChecker, "an ambush needs an ambushChecker");
  validator.Require(!isCustomMovementInfoUsed || !customMoveByPointsInfo.points.empty(),
                    "its own path needs points");
}

// ---- Life

void Enemy::Initialize() {
  // One that is reused still has the scaled health of its last life.
  SetMaxHealthPoints(healthSettings.healthPoints);
  BaseCharacter::Initialize();
  if (isAmbush) {
    // An ambusher is destroyed after death instead of going back to the pool.
    healthSettings.shouldAddToPool = healthSettings.shouldDisableObject = false;
    healthSettings.isNeedDestroy = true;
  }
  // ApplyDifficulty multiplies this value in place, so each life must start from the configured
  // speed. With a coefficient of 1.2, 0.05 becomes 0.06; without the reset the next life would get
  // 0.072.
  currentSpeedCoefficient = speedCoefficient;
  for (const auto& component : enemyComponents) component->Initialize(*this);
  canMove = true;
  charactersToAttack.clear();
  Exit();
  // The post is wherever the enemy stands now, so it must be placed before Initialize. Patrol
  // offsets and respawns are measured from here.
  spawnPosition = targetPosition = Position();
  enemyActivator->Initialize(*this);
  ApplyDifficulty();
}

void Enemy::ApplyDifficulty() {
  const EnemyStatsCoefficient scale =
      EnemyDifficultyCoefficientController::GetEnemyStatsCoefficient(IsBoss());
  SetMaxHealthPoints(MaxHealthPoints() * scale.healthCoefficient);
  SetDamage(Damage() * scale.damageCoefficient);
  currentSpeedCoefficient *= scale.speedCoefficient;
}

void Enemy::WhenStarted() {
  BaseCharacter::WhenStarted();
  canPatrol = !patrolPoints.empty();
  if (!isInitialized) Initialize();
  SetEnemyEnabled(true);
  if (isAmbush) LieInAmbush();
  if (isCustomMovementInfoUsed) moveByPointsInfo = customMoveByPointsInfo;
}

void Enemy::SetEnemyEnabled(bool isOn) {
  // Must be set before the Respawn below: with respawnOnlyIfVisible on, Respawn would see a
  // disabled enemy and put itself off again.
  isEnemyEnabled = isOn;
  model->SetActive(isOn);
  enemyActivator->Object().SetActive(isOn);
  if (isOn) {
    SetWeather();
    if (canRespawn && !isAmbush) Respawn(false);
  } else {
    charactersToAttack.clear();
  }
  if (weapon) weapon->Object().SetActive(isOn);
}

void Enemy::LieInAmbush() {
  model->SetLocalPosition(model->LocalPosition() - UP * AMBUSH_DEPTH);
  // Arms the trap. SpringAmbush does nothing unless this is set, and DropIntoPlace clears it, so a
  // leader who walks in a second time has no effect.
  canRespawn = true;
  canShoot = false;
  ambushChecker->Object().SetActive(true);
  ambushChecker->OnEnter.Subscribe(this, &Enemy::SpringAmbush);
  enemyActivator->KillPlayer();
  isTimerStarted = false;
}

void Enemy::SpringAmbush(engine::Collider& other) {
  if (!canRespawn || !IsSquadLeader(other)) return;
  SetEnemyEnabled(true);
  // Respawn would return early for an ambusher, so this goes straight to the placing step.
  DropIntoPlace(false);
}

void Enemy::Respawn(bool isInstance) {
  // The request is kept in canRespawn. For an enemy that waits to be seen, SetEnemyEnabled(true)
  // carries it out later; for an ambusher, SpringAmbush does.
  if (isAmbush || (respawnOnlyIfVisible && !isEnemyEnabled)) {
    canRespawn = true;
    return;
  }
  DropIntoPlace(isInstance);
  for (const auto& component : enemyComponents) component->Respawn();
}

void Enemy::DropIntoPlace(bool isInstance) {
  BaseCharacter::Respawn(isInstance);
  SetPosition(spawnPosition);
  canRespawn = false;
}

void Enemy::OnParachuteLand() {
  BaseCharacter::OnParachuteLand();
  for (const auto& component : enemyComponents) component->OnParachuteLand();
  enemyActivator->RespawnPlayer();
}

void Enemy::Kill() {
  After(delayToDropResources, this, &Enemy::DropResources).OnRealTime();
  enemyActivator->KillPlayer();
  charactersToAttack.clear();
  // Stops the return wait, the walk back and the patrol, which EachPhysicsStep would otherwise go
  // on running for a dead enemy.
  canPatrol = isTimerStarted = isReturning = false;
  if (notificationEffect) notificationEffect->StopEffect();
  for (const auto& component : enemyComponents) component->Kill();
  BaseCharacter::Kill();
}

void Enemy::DropResources() {
  for (const auto& [resource, resourceAmount, dropChance] : resources) {
    if (!resource) continue;
    const int amount = resourceAmount.RandomValue();
    // Each entry is rolled separately: with a dropChance of 0.25, a roll of 0.1 drops and 0.3 does
    // not. The whole amount goes into a single pickup, which appears where the enemy is when the
    // delay ends.
    if (Random().Value() >= dropChance || amount <= 0) continue;

    Resource& pickup = Pool::Take(*resource, {Position() + UP * RESOURCE_SPAWN_OFFSET, NO_ROTATION});
    if (shouldResourcesIgnoreRagdoll && ragdoll) {
      // Keeps the pickup from colliding with the bones of the body that it appears in.
      for (const auto& bone : ragdoll->Bones()) bone->MainCollider().SetIgnored(pickup.MainCollider());
    }
    pickup.Initialize(amount);
    pickup.MainRigidbody().AddForce(Flat(Random().InUnitSphere()) * dropSideForce + UP * dropUpForce);
  }
}

void Enemy::ModelStartHiding() {
  BaseCharacter::ModelStartHiding();
  for (const auto& component : enemyComponents) component->ModelStartHiding();
}

void Enemy::OnDeadBodyHide() { Object().SetRotation(startRotation); }

// ---- Being seen

void Enemy::Enter() {
  // A dead enemy gets no visuals, but its entry into view is still recorded.
  if (isAlive) unitDataBehaviour->EnableVisual(true);
  isEntered = true;
}

void Enemy::Exit() {
  unitDataBehaviour->EnableVisual(false);
  isEntered = false;
}

void Enemy::Parachute_OnCameraBounds(bool isEnter) { isEnter ? Enter() : Exit(); }

// ---- Fighting

std::span<const Ref<BaseUnit>> Enemy::VisibleEnemies() const { return enemyActivator->VisibleEnemies(); }

bool Enemy::IsMainBase(const BaseUnit& unit) { return dynamic_cast<const InGameBase*>(&unit) != nullptr; }

bool Enemy::IsHeldUpByBase() const {
  const auto isBase = [](const auto& unit) { return unit && IsMainBase(*unit); };
  return isNeedStopWhenAttackBase && std::ranges::any_of(charactersToAttack, isBase);
}

void Enemy::Activate(BaseUnit& characterToAttack) {
  BaseCharacter::Activate(characterToAttack);
  // A unit reported twice is listed once, so a single Deactivate removes it. The components are
  // told each time.
  if (std::ranges::count(charactersToAttack, Ref(characterToAttack)) == 0) {
    charactersToAttack.emplace_back(characterToAttack);
    if (isNeedStopWhenAttackBase && IsMainBase(characterToAttack)) {
      canMove = false;
      StopMoveAnimation();
    }
  }
  for (const auto& component : enemyComponents) component->Activate(characterToAttack);
}

void Enemy::Deactivate(BaseUnit& characterToAttack) {
  if (std::erase(charactersToAttack, Ref(characterToAttack)) == 0) return;
  if (isNeedStopWhenAttackBase && IsMainBase(characterToAttack)) canMove = true;
  if (charactersToAttack.empty()) EndFight();
}

bool Enemy::IsInViewWindow(const BaseUnit& unit) const {
  // Measured from the object's own forward, not from the turned upper body. With the default
  // window of -70 to 70, a unit at 90 degrees to the side is out, however near.
  return minMaxAngleForBodyRotation.IsContain(
      SignedAngle(unit.Position() - Position(), Object().Forward(), UP));
}

BaseUnit* Enemy::ClosestUnit() {
  // A target found earlier in the frame is reused until EachFrame clears it. Otherwise the list is
  // scanned: with units at 4 m behind and 9 m ahead, the one at 9 m is chosen.
  if (closestUnit || !IsShooting()) return closestUnit.Get();
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& unit : charactersToAttack) {
    if (!unit) continue;
    const float distance = Distance(unit->Position(), Position());
    if (distance >= nearest || !IsInViewWindow(*unit)) continue;
    nearest = distance;
    closestUnit = unit;
  }
  return closestUnit.Get();
}

Vec3 Enemy::ClosestUnitPosition() {
  const BaseUnit* target = ClosestUnit();
  return target ? target->Position() : ZERO;
}

void Enemy::EachFrame() {
  if (!isEnemyEnabled) return;
  closestUnit = nullptr;
  // A unit that is destroyed outright is never reported as gone.
  std::erase_if(charactersToAttack, [](const auto& unit) { return !unit; });
  BaseCharacter::EachFrame();
  // Engaging ends the frame's work. In a fight with no target left in the window, control falls
  // through, the body turns back and LookForFight ends the fight; this also covers a last target
  // that was destroyed.
  if (BaseUnit* target = IsInFight() ? ClosestUnit() : nullptr) return Engage(*target);
  if (canRotateBody && rotationTransform && rotationTransform->LocalRotation() != NO_ROTATION)
    ResetBodyRotation();
  if (IsShooting()) LookForFight();
}

void Enemy::Engage(BaseUnit& target) {
  currentFireDelay += Time::Delta();
  if (rotationTransform) {
    const Vec3 aim = target.GetCenterUnitPosition();
    const Vec3 body = rotationTransform->Position();
    SetBodyRotation(Flat(body - aim), false);
    if (isNeedRotateByXAxis && aim.y >= MIN_PITCH_HEIGHT && bulletController && canRotateBody) {
      PitchTowards(*rotationTransform, body, aim, minDistanceForRotateByXAxis);
    }
  }
  // Time past the delay is not carried over. With a delay of 0.5 s and frames of 0.2 s, the shot
  // comes at 0.6 s and the count restarts from zero, with a newly drawn delay.
  if (currentFireDelay <= randomizedFireDelay) return;
  Attack(target);
  currentFireDelay = 0;
  randomizedFireDelay = RandomizedFireDelay();
}

void Enemy::LookForFight() {
  // Units are dereferenced unchecked, which relies on EachFrame having removed the destroyed ones
  // first.
  if (std::ranges::any_of(charactersToAttack, [this](const auto& unit) { return IsInViewWindow(*unit); })) {
    SetFight(true);
    if (notificationEffect) notificationEffect->PlayEffectWithoutDestroy();
  } else if (IsInFight()) {
    EndFight();
  }
}

void Enemy::SetFight(bool isOn) {
  // Zeroed on both changes, because the same timer counts towards the next shot in a fight and
  // towards the return after it.
  currentFireDelay = 0;
  isTimerStarted = !isOn;
  isReturning = canPatrol = false;
  SetIsInFight(isOn);
  if (isNeedStopOnFight) StopMoveAnimation();
}

void Enemy::EndFight() {
  SetFight(false);
  StopMoveAnimation();
  // Sets the wait for the first shot of the next fight; later shots draw a random delay in Engage.
  if (useFirstShotDelay) randomizedFireDelay = firstShotDelay;
}

void Enemy::Freeze(bool shouldFreeze) {
  BaseCharacter::Freeze(shouldFreeze);
  isFrozen = shouldFreeze;
  canRotateBody = !shouldFreeze;
  // Thawing does not release an enemy that is held in place by a base it is attacking.
  canMove = !shouldFreeze && !IsHeldUpByBase();
}

// ---- Moving

void Enemy::SetMovementByPoints(const std::vector<Ref<SceneObject>>& points, float customXOffset) {
  if (points.empty()) return;
  moveByPointsInfo = MoveByPointsInfo{.points = points, .customXOffset = customXOffset};
  // It comes down facing the way that it will go.
  if (!isLanded && points.size() > 1) SetRotation(Flat(points[1]->Position() - points[0]->Position()), true);
}

bool Enemy::IsMoving() const {
  return isLanded && isAlive && moveByPointsInfo && canMove && !(isNeedStopOnFight && IsInFight());
}

void Enemy::EachPhysicsStep() {
  if (!isEnemyEnabled) return;
  if (IsTimerStarted()) RunReturnTimer();
  if (isReturning && !moveByPointsInfo) ReturnToPost();
  CheckPatrol();
  CheckFinishPoint();
}

/// Out of a fight the fire timer is free to count this wait.
void Enemy::RunReturnTimer() {
  if (currentFireDelay <= delayBeforeReturn) {
    currentFireDelay += Time::Delta();
    return;
  }
  isTimerStarted = false;
  isReturning = true;
  currentFireDelay = 0;
}

void Enemy::ReturnToPost() {
  Move(targetPosition);
  if (Distance(Position(), targetPosition) > spawnOffset) return;
  isReturning = false;
  patrolPauseTime = 0;
  // A patrol pause cut short by a fight may have left canMove off, and SetFight cleared canPatrol,
  // so both are restored here.
  canMove = true;
  canPatrol = !patrolPoints.empty();
  StopMoveAnimation();
}

void Enemy::CheckPatrol() {
  if (!canPatrol) return;
  if (canMove) Move(targetPosition);
  if (patrolPauseTime > patrolDelay) {
    patrolPauseTime = 0;
    // The first target is the spawn position and the index moves before it is used, so three
    // points are visited in the order spawn, 1, 2, 0, 1. The modulo needs a non-empty list, which
    // canPatrol stands for.
    patrolPositionIndex = (patrolPositionIndex + 1) % static_cast<int>(patrolPoints.size());
    targetPosition = spawnPosition + patrolPoints[patrolPositionIndex]->LocalPosition();
    canMove = true;
  } else if (Distance(Position(), targetPosition) <= spawnOffset) {
    canMove = false;
    // The pause time is zero just on the first step of a pause, so the animation is stopped once.
    if (patrolPauseTime == 0) StopMoveAnimation();
    patrolPauseTime += Time::Delta();
  } else {
    patrolPauseTime = 0;
  }
}

void Enemy::CheckFinishPoint() {
  if (!IsMoving() || !moveByPointsInfo->isNeedCheckPoints) return;
  MoveByPointsInfo& path = *moveByPointsInfo;
  const SceneObject* point = path.CurrentPoint().Get();
  if (!point) return;
  const float offset =
      path.customXOffset < NO_CUSTOM_OFFSET
          ? path.customXOffset
          : EnemyGeneralSettings::Instance().GetXOffsetBySpeedCoefficient(SpeedCoefficient());
  const Vec3 goal = point->Position() + path.localRightDirection * offset;
  Move(goal);
  // Height is left out, so a point above or below the enemy can still be reached.
  if (Length(Flat(goal - Position())) <= path.threshHold) AdvanceAlongPath();
}

void Enemy::AdvanceAlongPath() {
  MoveByPointsInfo& path = *moveByPointsInfo;
  const Vec3 reached = path.points[path.currentPointIndex]->Position();
  const int next = (path.currentPointIndex + 1) % static_cast<int>(path.points.size());
  // On a path of three points, index 2 wraps to 0: a looped path starts over, while any other
  // stops there with the index left at 2.
  if (next == 0 && !path.isLooped) {
    path.isNeedCheckPoints = false;
    StopMoveAnimation();
    return;
  }
  path.currentPointIndex = next;
  path.forwardDirection = Normalized(path.points[next]->Position() - reached);
  // A quarter turn about the vertical: forward (0, 0, 1) gives (-1, 0, 0). Until the first point
  // is reached, the side is the default RIGHT.
  path.localRightDirection = {-path.forwardDirection.z, path.forwardDirection.y, path.forwardDirection.x};
}

void Enemy::CheckMovement() {
  if (!IsInFight()) return;
  const Vec3 target = ClosestUnitPosition();
  Distance(Position(), target) > minDistanceToStop ? Move(target) : StopMoveAnimation();
}

void Enemy::Move(Vec3 target) {
  if (!isNeedMove) return;
  const Vec3 from = Position();
  const Vec3 direction = Normalized(target + UP * followPointHeightOffset - from);
  // The step is a full SpeedCoefficient with no time factor and no clamp at the target, so it can
  // overshoot; callers therefore test arrival with a tolerance.
  Vec3 position = from + direction * SpeedCoefficient();
  // Height replaces the slope of the step and eases in: at 0.02 s a step, about 2% of the
  // remaining gap closes each time.
  position.y = Lerp(position.y, target.y + followPointHeightOffset, Time::Delta());
  SetPosition(position);
  SetRotation(Flat(direction), false);
  SetMovementAnimation(Distance(std::exchange(lastPosition, position), position));
}

void Enemy::SetRotation(Vec3 direction, bool isInstance) {
  if (isNeedMove) BaseCharacter::SetRotation(direction, isInstance);
}

// ---- Being replaced

UnitReplaceParameters Enemy::UnitReplaceParameters() const {
  // The values are matched by position, so their order must follow the fields of the struct.
  return {patrolPoints, patrolDelay, respawnOnlyIfVisible, isAmbush, ambushChecker, flyCurve};
}

// Call this before Initialize and WhenStarted, which read isAmbush and patrolPoints to set up
// pooling, the ambush and the patrol.
void Enemy::SetUnitReplaceParameters(const game::UnitReplaceParameters& parameters) {
  patrolPoints = parameters.patrolPoints;
  patrolDelay = parameters.patrolDelay;
  respawnOnlyIfVisible = parameters.respawnOnlyIfVisible;
  isAmbush = parameters.isAmbush;
  ambushChecker = parameters.ambushChecker;
  flyCurve = parameters.flyCurve;
}

}  // namespace game
