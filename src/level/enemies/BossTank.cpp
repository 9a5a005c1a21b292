/*
 * Runs a boss tank that attacks in a loop while it has units to fight. AttackForever waits, lets
 * ChooseAttack pick a routine and awaits it; the routines set nextShootRotation, which the physics
 * step turns the turret towards, and fire after a delay. A shell is really two bullets: a harmless
 * one that leaves the muzzle, and a later one that drops on the marked point with the damage.
 * Deactivation stops the loop and cancels drops still pending, and death goes through it too
 * before the wreck is set up.
 */
#include "level/enemies/BossTank.h"

#include "combat/effects/EffectHandler.h"
#include "combat/weapons/BaseBulletController.h"
#include "combat/weapons/Bullet.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/math/Flat.h"

namespace game {
namespace {

/// Metres above the ground, so that a marker lies clear of it.
constexpr float MARKER_HEIGHT = 0.1f;
constexpr float NO_RANGE = std::numeric_limits<float>::max();

}  // namespace

STEELHOLD_REGISTER(BossTank)

void BossTank::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(turret && bullet && bulletPosition && targetEffect && Animator(),
                    "a tank needs a turret, a bullet, a bulletPosition, a targetEffect and an animator");
  // With no unit to attack, this delay is the only wait in each turn of the attack loop.
  validator.Require(attacksDelay > 0, "a tank needs an attacksDelay");
  validator.Require(!canUseForwardAttack || bulletController, "the forward attack needs a bullet controller");
  validator.Require(!canUseBombAttack || (bombPrefab && bombStartPosition),
                    "the bomb attack needs a bombPrefab and a bombStartPosition");
  validator.Require(materialsToSwap.empty() || !healthSettings.shouldAddToPool,
                    "a tank that stays scorched cannot be reused from the pool");
}

void BossTank::Initialize() {
  Enemy::Initialize();
  // Holds the turret straight ahead until the first attack picks a direction.
  nextShootRotation = Object().Forward();
}

void BossTank::Activate(BaseUnit& characterToAttack) {
  Enemy::Activate(characterToAttack);
  // A further unit joins the running loop; a restart would cut off the current attack and wait
  // firstAttackDelay again.
  if (!attackLoop) ActivateBossAttack();
}

void BossTank::Deactivate(BaseUnit& characterToAttack) {
  Enemy::Deactivate(characterToAttack);
  // The fight ends with the last unit, not with the first that leaves.
  if (attackLoop && charactersToAttack.empty()) DeactivateBossAttack();
}

void BossTank::ActivateBossAttack() {
  if (!isAlive) return;
  SetIsInFight(true);
  attackLoop.Stop();
  attackLoop = StartRoutine(AttackForever());
}

void BossTank::DeactivateBossAttack() {
  attackLoop.Stop();
  // Reaches the delayed drops because they carry this tank as their id, so no shell falls after
  // the fight has ended.
  Tweens::Kill(this);
  SetIsInFight(false);
  canRotateSmallTurret = false;
}

// ---- Choosing an attack

Routine BossTank::AttackForever() {
  co_await WaitSeconds(firstAttackDelay);
  while (true) {
    // Awaits the whole attack, so attacks do not overlap: three shells at a fireDelay of 0.5 and
    // an attacksDelay of 2 make 3.5 seconds from start to start.
    if (ClosestUnit()) co_await ChooseAttack();
    co_await WaitSeconds(attacksDelay);
  }
}

Routine BossTank::ChooseAttack() {
  // A target within melee range skips the weighted draw altogether.
  if (Distance(Position(), ClosestUnitPosition()) < meleeAttackRange) return PointAttack(MeleePoints());
  switch (DrawAttackType()) {
    case BossAttackType::VerticalAttack:
      return VerticalAttack();
    case BossAttackType::RectangleAttack:
      return PointAttack(ScatterAround());
    case BossAttackType::SpecialAttack:
      return SpecialAttack();
    case BossAttackType::HorizontalAttack:
      break;
  }
  return PointAttack(RowAcrossTarget());
}

BossTank::BossAttackType BossTank::DrawAttackType() const {
  // Entries beyond this count are not drawn, so the order of attackWeights matters: the special
  // attack's entry belongs last, where it is cut off when the tank has neither special attack.
  const std::size_t known = BOSS_ATTACKS_COUNT + (canUseForwardAttack || canUseBombAttack ? 1 : 0);
  const auto choices = std::span(attackWeights).first(std::min(known, attackWeights.size()));
  float summaryWeight = 0;
  for (const BossAttackWeight& choice : choices) summaryWeight += choice.weight;

  float draw = Random().Range(0.0f, summaryWeight);
  for (const BossAttackWeight& choice : choices) {
    draw -= choice.weight;
    // With weights 1, 2, 1 and a draw of 2.5, the rest goes to 1.5 and then -0.5, which picks the
    // second.
    if (draw < 0) return choice.bossAttackType;
  }
  // Reached when the list is empty, all weights are 0 or the draw equals the full sum.
  return BossAttackType::HorizontalAttack;
}

// ---- The attacks

Routine BossTank::VerticalAttack() {
  // The direction is fixed here, so the line of shells does not bend after a target that moves.
  const Vec3 direction = Normalized(ClosestUnitPosition() - Position());
  nextShootRotation = direction;
  // Counts from 1 so that no shell lands on the tank: an offset of 4 gives points 4, 8 and 12
  // away.
  for (int shell = 1; shell <= verticalAttacksCount; shell++) {
    co_await WaitSeconds(fireDelay);
    FireShell(Flat(Position() + direction * (static_cast<float>(shell) * attacksOffset)) +
              UP * MARKER_HEIGHT);
  }
}

// Takes the points by value, since the routine outlives the call that made them.
Routine BossTank::PointAttack(std::vector<Vec3> points) {
  for (const Vec3& point : points) {
    // Set before the wait, which gives the turret fireDelay seconds to turn to the point.
    nextShootRotation = Normalized(point - Position());
    co_await WaitSeconds(fireDelay);
    FireShell(point);
  }
}

std::vector<Vec3> BossTank::RowAcrossTarget() {
  // The row is centred on the target: a count of 5 gives two points on each side, and an even 4
  // gives one, so three in all.
  const int eachSide = (horizontalAttacksCount - 1) / 2;
  std::vector<Vec3> points;
  for (int i = -eachSide; i <= eachSide; i++) {
    points.push_back(ClosestUnitPosition() + RIGHT * (static_cast<float>(i) * attacksOffset));
  }
  return points;
}

std::vector<Vec3> BossTank::ScatterAround() const {
  // A negative count would turn into a huge size, so it is raised to 0.
  std::vector<Vec3> points(std::max(rectangleAttacksCount, 0));
  for (Vec3& point : points)
    point = Position() + Flat(randomAttackBorders.RandomValue()) + UP * MARKER_HEIGHT;
  return points;
}

std::vector<Vec3> BossTank::MeleePoints() const {
  std::vector<Vec3> points = meleeAttackPoints;
  // The points are offsets from the tank and do not turn with it.
  for (Vec3& point : points) point += Position();
  return points;
}

Routine BossTank::SpecialAttack() {
  if (!canUseForwardAttack && !canUseBombAttack) co_return;
  if (specialAttackEffect) specialAttackEffect->PlayEffectWithoutDestroy();
  // The special turret tracks the target only during this delay, then keeps its direction for the
  // shot.
  canRotateSmallTurret = true;
  co_await WaitSeconds(specialAttackDelay);
  canRotateSmallTurret = false;
  Animator()->SetTrigger(TURRET_ATTACK_KEY);
  // When both special attacks are allowed, the forward one wins.
  if (canUseForwardAttack) co_return FireForward();

  LaunchSkywards(*bombPrefab, *bombStartPosition);
  After(bulletSpawnDelay, this, [this] {
    // The target is looked up again after the delay: it may be gone, and the bomb falls where it
    // stands now, not where it stood at launch.
    if (!ClosestUnit()) return;
    EffectHandler::PlayFromPool(targetEffect, {ClosestUnitPosition(), NO_ROTATION});
    DropOn(ClosestUnitPosition(), *bombPrefab, specialDamage);
  }).SetId(this);
}

// ---- Firing

void BossTank::FireShell(Vec3 point) {
  // The marker appears at once and the damage comes bulletSpawnDelay later plus the fall, which is
  // the time a unit has to get away.
  EffectHandler::PlayFromPool(targetEffect, {point, NO_ROTATION});
  if (shootEffect) shootEffect->PlayEffectWithoutDestroy();
  Animator()->SetTrigger(ATTACK_KEY);
  LaunchSkywards(*bullet, *bulletPosition);
  After(bulletSpawnDelay, this, [this, point] { DropOn(point, *bullet, bulletDamage); }).SetId(this);
}

void BossTank::FireForward() {
  // The lift is added before normalizing, so the shot is flatter at long range: a lift of 1 gives
  // a slope of 0.2 at a distance of 5, and 0.1 at 10.
  const Vec3 direction =
      Flat(ClosestUnitPosition() - bulletController->Object().Position()) + UP * fireYRotation;
  bulletController->Fire(nullptr, Normalized(direction), bulletDamage, *this, bulletRange, false);
}

/// Only for show: it is taken away before it can come down.
void BossTank::LaunchSkywards(const Bullet& source, const SceneObject& muzzle) {
  Bullet& shell = Pool::Take(source, {muzzle.Position(), muzzle.Rotation()});
  shell.Initialize(this, false, true);
  // Fired with a damage of 0. The shell's forward speed is a divisor here and must not be 0.
  shell.Fire(muzzle.Forward() * (bulletForce / shell.BulletForwardSpeed()), 0, this, NO_RANGE);
  // Tied to the shell and not to the tank, so the shell is still removed when the attack is called
  // off. The pooled shell may have gone back earlier, hence the test of its SpawnRef.
  After(bulletDestroyDelay, shell, [spawn = SpawnRef(shell)] {
    if (spawn) spawn->DestroyBullet(0);
  });
}

void BossTank::DropOn(Vec3 point, const Bullet& source, float damage) {
  Bullet& shell = Pool::Take(source, {point + UP * bulletSpawnHeight, LookRotation(-UP)});
  shell.Initialize(this, false, true);
  shell.Fire(-UP, damage, this, NO_RANGE);
}

void BossTank::EachPhysicsStep() {
  Enemy::EachPhysicsStep();
  if (!attackLoop || !ClosestUnit()) return;
  TurnTurret(*turret, nextShootRotation);
  if (canRotateSmallTurret && specialTurret) {
    TurnTurret(*specialTurret, ClosestUnitPosition() - specialTurret->Position());
  }
}

void BossTank::TurnTurret(SceneObject& part, Vec3 direction) const {
  // Turns by a share of the angle that is left, so it slows as it nears: a speed of 5 and a step
  // of 0.02 cover a tenth each time. Flat keeps the part level.
  part.SetRotation(
      Slerp(part.Rotation(), LookRotation(Flat(direction)), turretRotationSpeed * Time::Delta()));
}

// ---- The wreck

void BossTank::Kill() {
  Enemy::Kill();
  DeactivateBossAttack();
  // Death has stopped the animator, which a wreck still needs.
  Animator()->SetEnabled(true);
  Animator()->SetTrigger(DEATH_KEY);
  SetWreckSolid(true);
  // Scheduled after DeactivateBossAttack, whose Tweens::Kill could otherwise take this timer
  // along.
  if (meshRenderer) After(materialSwapDelay, this, &BossTank::Scorch).OnRealTime();
}

void BossTank::Scorch() {
  // The old materials are not kept, which is why Validate bars such a tank from the pool.
  for (const auto& [index, material] : materialsToSwap) meshRenderer->SetMaterial(*material, index);
}

void BossTank::ModelStartHiding() {
  Enemy::ModelStartHiding();
  // Made kinematic before its colliders go, or gravity would pull the wreck through the ground.
  rigidbody->SetKinematic(true);
  SetWreckSolid(false);
}

void BossTank::SetWreckSolid(bool isSolid) {
  for (const auto& part : deathColliders) part->SetEnabled(isSolid);
}

}  // namespace game
