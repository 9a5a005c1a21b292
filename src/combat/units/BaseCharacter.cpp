/*
 * Takes a character through set-up, shooting, turning, death and respawn. Attack stores its target
 * and fires if the aim is close enough; otherwise the target stays pending and the rotation
 * methods try again before they turn. Fire clears the pending target whatever comes of it. Kill
 * starts a delay, after which HideDeadBody sinks the model and switches it off; Respawn stops both
 * and restores body, pose and weapon. Unless the respawn is instant, DropIn then blocks shooting
 * and collision until OnParachuteLand.
 */
#include "combat/units/BaseCharacter.h"

#include "combat/effects/EffectHandler.h"
#include "combat/interfaces/IBreakableUnit.h"
#include "combat/squad/PlayerController.h"
#include "combat/units/Gun.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/Parashute.h"
#include "combat/units/UnitDataBehaviour.h"
#include "combat/weapons/BaseBullet.h"
#include "combat/weapons/BaseBulletController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Extensions.h"
#include "foundation/math/Flat.h"

namespace game {
namespace {

/// How deep a dead body sinks to be out of sight: in metres at least, and in sizes of the unit.
constexpr float MIN_SUNK_DEPTH = 1;
constexpr float SUNK_DEPTH_IN_SIZES = 2.3f;

void TurnTowards(SceneObject& part, Vec3 direction, float turnSpeed, bool isInstance) {
  const Quat wanted = LookRotation(direction);
  // The gradual turn covers a share of the remaining angle: with a speed of 10 and a frame of 0.02
  // seconds it is a fifth per call, so the turn slows down towards its end.
  part.SetRotation(isInstance ? wanted : Slerp(part.Rotation(), wanted, turnSpeed * Time::Delta()));
}

Vec3 RestingPlace(const ObjectRagdoll& ragdoll) {
  return ragdoll.Bones().empty() ? ragdoll.Object().Position() : ragdoll.Bones().front()->Object().Position();
}

void ShowBodyHideEffect(SceneObject& prefab, Vec3 position) {
  const Placement placement{position, NO_ROTATION};
  if (!EffectHandler::PlayFromPool(prefab.GetComponent<EffectHandler>(), placement))
    Instantiate(prefab, placement);
}

}  // namespace

STEELHOLD_REGISTER(BaseCharacter)

void BaseCharacter::WhenLoaded() {
  BaseUnit::WhenLoaded();
  // The order of these lookups counts: the ragdoll is searched on the model, and weaponRoot is
  // taken from the weapon.
  if (!model && unitDataBehaviour) model = unitDataBehaviour->Object();
  if (!bulletController) bulletController = GetComponentInChildren<BaseBulletController>();
  if (!breakableUnitComponent) breakableUnitComponent = GetComponentInChildren<IBreakableUnit>();
  if (!weapon) weapon = GetComponentInChildren<Gun>();
  // Remembered because Kill hangs the weapon under the model, and TakeUpWeapon has to find the way
  // back.
  if (!weaponRoot && weapon) weaponRoot = weapon->Object().Parent();
  if (!ragdoll && model) ragdoll = model->GetComponent<ObjectRagdoll>();
}

void BaseCharacter::Validate(Validator& validator) const {
  BaseUnit::Validate(validator);
  validator.Require(rigidbody && collider, "a character needs a body and a collider");
  validator.Require(unitDataBehaviour && model, "a character needs a model with a UnitDataBehaviour");
  validator.Require(!useCustomTransformForCheckBulletDirection || customTransformForCheckBulletDirection,
                    "customTransformForCheckBulletDirection is missing");
}

void BaseCharacter::WhenCreated() {
  BaseUnit::WhenCreated();
  if (rotationTransform) rotationTransformStartLocalRotation = rotationTransform->LocalRotation();
}

void BaseCharacter::WhenStarted() {
  BaseUnit::WhenStarted();
  // The projectile's speed matters to the exact calculation alone; the simple lead does not read
  // it.
  if (!isFireTowards || !fireTowardsSettings.isPredictedCalculation || !bulletController) return;
  if (const BaseBullet* bullet = bulletController->BulletPrefab()) {
    fireTowardsInfo = FireTowardsInfo(bullet->BulletForwardSpeed());
  }
}

void BaseCharacter::InitializeCharacterParameters() {
  BaseUnit::InitializeCharacterParameters();
  TryAddCharacterParameter(CharacterParameterType::Damage, 0);
  TryAddCharacterParameter(CharacterParameterType::CriticalChance, criticalChance);
  TryAddCharacterParameter(CharacterParameterType::FireRate, fireRate);
}

void BaseCharacter::Initialize() {
  BaseUnit::Initialize();
  SetWeather();
  isLanded = true;
  isInitialized = true;
  lastPosition = Position();
  randomizedFireDelay = useFirstShotDelay ? firstShotDelay : RandomizedFireDelay();
  SetDamage(bulletDamage);
  // Taken only once, because Kill removes the locks and a later Initialize would otherwise record
  // a body without any.
  if (!startConstraints) startConstraints = rigidbody->Locks();
  if (bulletController) bulletController->Initialize(*this);
  TakeUpWeapon();
}

void BaseCharacter::TakeUpWeapon() {
  if (!weapon) return;
  weapon->Object().SetParent(weaponRoot.Get());
  weapon->Initialize();
}

void BaseCharacter::Hit(BaseUnit* owner, float damage, bool isCritical) {
  // The ability to shoot is also the condition for being hurt: without it the hit is dropped
  // whole.
  if (CanShoot()) BaseUnit::Hit(owner, damage, isCritical);
}

// ---- Shooting

float BaseCharacter::RandomizedFireDelay() const {
  // A rate of 0 means an endless wait instead of a division by 0.
  if (FireRate() <= 0) return std::numeric_limits<float>::max();
  // A rate of 2 with a variation of 0.1 gives between 0.45 and 0.55 seconds.
  return Random().Range(1 - fireVariation, 1 + fireVariation) / FireRate();
}

float BaseCharacter::GetDamage(bool& isCritical) const {
  // Each call rolls anew, so the damage and the critical flag of one shot must come from the same
  // call.
  isCritical = Random().Value() < CriticalChance();
  return isCritical ? Damage() * criticalDamageCoefficient : Damage();
}

SceneObject& BaseCharacter::CheckBulletDirectionTransform() const {
  if (useCustomTransformForCheckBulletDirection) return *customTransformForCheckBulletDirection;
  return bulletController ? bulletController->Object() : Object();
}

Vec3 BaseCharacter::GetCenterPositionForUnit(const BaseUnit& unit) const {
  if (!isTowerDefenceLevel || !isFireTowards || !bulletController) return unit.GetCenterUnitPosition();
  return PredictPositionCalculator::GetPredictedUnitPosition(bulletController->Object().Position(), unit,
                                                             fireTowardsInfo, fireTowardsSettings);
}

bool BaseCharacter::TryGetFireTowardsInfo(FireTowardsSettings& settings, FireTowardsInfo& info) const {
  if (!isFireTowards) return false;
  settings = fireTowardsSettings;
  info = fireTowardsInfo;
  return true;
}

void BaseCharacter::Attack(BaseUnit& characterToAttack) {
  if (!CanShoot()) return;
  // Stored before the checks below, so that a target refused by the squad or by the angle stays
  // pending for RetryPendingAttack.
  characterToShoot = characterToAttack;
  const PlayerController* squad = PlayerController::Current();
  if (squad && !squad->CanShot()) return;

  const SceneObject& sight = CheckBulletDirectionTransform();
  const Vec3 toTarget = GetCenterPositionForUnit(characterToAttack) - sight.Position();
  const Vec3 direction = checkYPositionForRange ? Normalized(toTarget) : Flat(Normalized(toTarget));
  const Vec3 facing = checkYPositionForRange ? sight.Forward() : Flat(sight.Forward());
  // The limit is a distance between two direction vectors, not an angle: between vectors of length
  // 1, a value of 0.5 is about 29 degrees. A target nearer than forceShootingRange is fired at
  // whatever the facing.
  if (Distance(direction, facing) >= attackAngleVariation && Length(toTarget) >= forceShootingRange) return;
  Fire(&characterToAttack, direction);
  CharacterShooted(characterToAttack);
}

void BaseCharacter::RetryPendingAttack() {
  if (!characterToShoot) return;
  if (characterToShoot->IsAlive()) {
    Attack(*characterToShoot);
  } else {
    characterToShoot = nullptr;
  }
}

void BaseCharacter::Fire(BaseUnit* targetUnit, Vec3 direction) {
  // Reset ahead of the checks, so an attempt that the bullet controller refuses restarts the delay
  // just as a shot does.
  currentFireDelay = 0;
  if (!bulletController || !bulletController->CanShoot()) {
    characterToShoot = nullptr;
    return;
  }
  if (FiresAlongMuzzle()) direction = bulletController->Object().Forward();
  // An even draw from -1 to 1 goes through the curve, whose shape thus decides how often wide
  // shots occur. The result is in degrees and turns the shot about the vertical axis only.
  const float scatter = scatterCurve.Evaluate(Random().Range(-1.0f, 1.0f));
  direction = Extensions::RotatePointByYAxis(Normalized(direction), Radians(scatter));
  bool isCritical = false;
  const float damage = GetDamage(isCritical);

  // The controller reads the pending target while it fires.
  const bool hasFired = bulletController->Fire(targetUnit, direction, damage, *this, bulletRange, isCritical);
  // Cleared before OnShoot is raised, so a target that a listener sets there is kept.
  characterToShoot = nullptr;
  if (!hasFired) return;
  if (auto* animator = Animator()) animator->SetTrigger(ATTACK_KEY);
  if (weapon) weapon->SpawnShotEffect();
  OnShoot.Raise(targetUnit, direction, bulletRange, isCritical);
}

void BaseCharacter::ChangeGunShotEffect(Ref<EffectHandler> shotEffect) {
  if (weapon) weapon->ChangeShotEffect(shotEffect);
}

// ---- Turning and animation

void BaseCharacter::SetRotation(Vec3 direction, bool isInstance) {
  RetryPendingAttack();
  TurnTowards(Object(), direction, rotationSpeed, isInstance);
}

void BaseCharacter::SetBodyRotation(Vec3 direction, bool isInstance) {
  if (!canRotateBody) return;
  // Comes before the check for a turning part, so a character without one still gets its pending
  // shot.
  RetryPendingAttack();
  if (!rotationTransform) return;
  TurnTowards(*rotationTransform, Extensions::RotatePointByYAxis(direction, Radians(bodyRotationAngle)),
              bodyRotationSpeed, isInstance);
}

void BaseCharacter::ResetBodyRotation() {
  if (rotationTransform) rotationTransform->SetLocalRotation(NO_ROTATION);
}

void BaseCharacter::PitchTowards(SceneObject& part, Vec3 muzzle, Vec3 aim, float minDistance) {
  // The minimum keeps close targets from causing steep angles. A muzzle 1 metre above an aim point
  // 2 metres away pitches by 30 degrees; with a minimum of 4 it is about 14.5.
  const float distance = std::max(Distance(muzzle, aim), minDistance);
  if (distance <= 0) return;
  Vec3 angles = part.Euler();
  // Rounding can push the quotient slightly past 1, where asin would give NaN.
  angles.z = Degrees(std::asin(Clamp((muzzle.y - aim.y) / distance, -1, 1)));
  part.SetEuler(angles);
}

void BaseCharacter::RotateTo(const SceneObject& target, const AnimationInfo& rotateInfo) {
  const Quat facing = LookRotation(Flat(target.Position() - Position()));
  rotateInfo.Setup(engine::RotateTo(Object(), facing, rotateInfo.duration), Object());
}

void BaseCharacter::SetMovementAnimation(float distance) {
  if (auto* animator = Animator()) animator->SetBool(RUN_KEY, distance > runAnimationTreshhold);
}

void BaseCharacter::SetRunAnimatorMultiplier(float multiplier) {
  if (auto* animator = Animator()) animator->SetFloat(RUN_MULTIPLIER_KEY, multiplier);
}

void BaseCharacter::EnableGliderAnimation(bool isEnable) {
  if (auto* animator = Animator()) animator->SetTrigger(isEnable ? GLIDER_KEY : END_GLIDER_KEY);
}

void BaseCharacter::PlayWinDance() {
  if (auto* animator = Animator()) animator->SetBool(WIN_DANCE_KEY, true);
}

void BaseCharacter::StopWinDance() {
  if (auto* animator = Animator()) animator->SetBool(WIN_DANCE_KEY, false);
}

void BaseCharacter::SetWeather() {
  if (auto* animator = Animator()) animator->SetInteger(WEATHER_KEY, static_cast<int>(weatherType));
}

// ---- Death

Vec3 BaseCharacter::ResultDeathForce() const {
  // The direction is subtracted, so the body flies against it: a force of 5, a multiplier of 2 and
  // an upward part of 3 give 10 backwards along it and 3 up.
  return UP * yAdditionalDeathForce - DeathForceDirection() * (deathForce * deathForceMultiply);
}

std::vector<Ref<RigidBody>> BaseCharacter::LakeRigidbodies() const {
  if (!ragdoll) return {rigidbody};
  std::vector<Ref<RigidBody>> bodies;
  for (const auto& bone : ragdoll->Bones()) bodies.emplace_back(bone->MainRigidbody());
  return bodies;
}

void BaseCharacter::Kill() {
  characterToShoot = nullptr;
  // Death can come in the middle of a drop, whose landing step would switch shooting and the
  // collider back on.
  CancelDrop();
  BaseUnit::Kill();
  if (weapon) {
    weapon->Object().SetParent(model.Get());
    weapon->DropWeapon();
  }
  collider->SetEnabled(false);
  // Frees the body on every axis until Respawn puts startConstraints back.
  rigidbody->SetLocks({});
  if (ragdoll && isCanEnableRagdollOnDeath) {
    ragdoll->EnableRagdoll();
    ragdoll->AddForce(ResultDeathForce());
    if (rotationTransform) rotationTransform->SetLocalRotation(rotationTransformStartLocalRotation);
  }
  if (breakableUnitComponent && isCanBreakOnDeath) {
    const Vec3 forward = breakableUnitComponent.As<Component>()->Object().Forward();
    breakableUnitComponent->Break(upgradeLevelNumber, -forward);
  }
  // A repeated Kill restarts the wait instead of leaving two timers running.
  hideModelDelayTween.Kill();
  hideModelDelayTween = After(deadBodyHideTime + addToHideBodyDelay, this, &BaseCharacter::HideDeadBody);
  isInitialized = true;
}

void BaseCharacter::HideDeadBody() {
  // Physics is taken off the weapon and the ragdoll before the tween moves the model, so that the
  // two do not pull at the same parts.
  if (weapon) weapon->SetPhysicsEnabled(false);
  if (breakableUnitComponent) breakableUnitComponent->Hide();
  if (ragdoll) ragdoll->DisableRagdoll();
  // A unit of size 1 sinks 2.3 metres; one of size 0.4 would sink only 0.92 and gets the minimum
  // of 1.
  const float depth = std::max(MIN_SUNK_DEPTH, unitDataBehaviour->UnitSize() * SUNK_DEPTH_IN_SIZES);
  const Vec3 underground = Flat(Position()) - UP * depth;
  ModelStartHiding();
  hideModelTween.Kill();
  hideModelTween = MoveTo(*model, underground, deadBodyFallTime).OnComplete(this, [this] {
    model->SetActive(false);
    OnDeadBodyHide();
  });
  if (bodyHideEffect)
    ShowBodyHideEffect(*bodyHideEffect, ragdoll ? RestingPlace(*ragdoll) : model->Position());
}

void BaseCharacter::ModelStartHiding() { OnDeadBodyStartHide.Raise(*this); }

// ---- Respawn

void BaseCharacter::Respawn(bool isInstance) {
  // A character revived early would otherwise still be sunk and switched off by the timers of its
  // death.
  hideModelDelayTween.Kill();
  hideModelTween.Kill();
  CancelDrop();
  if (startConstraints) rigidbody->SetLocks(*startConstraints);
  rigidbody->SetVelocity(ZERO);
  rigidbody->SetAngularVelocity(ZERO);
  model->SetActive(true);
  isLanded = false;
  SetPosition(Flat(Position()));
  // This is a jump and not a movement, so the drawn pose has to take it over at once.
  Object().SnapDrawnPose();
  lastPosition = Position();
  BaseUnit::Respawn(false);
  if (ragdoll) {
    // The ragdoll goes off first, so that physics no longer drives the bones when they are put
    // back.
    ragdoll->DisableRagdoll();
    ragdoll->ResetBones();
  }
  SetWeather();
  TakeUpWeapon();
  if (isInstance) {
    model->SetLocalPosition(ZERO);
    OnParachuteLand();
  } else {
    DropIn();
  }
}

void BaseCharacter::DropIn() {
  canShoot = false;
  characterToShoot = nullptr;
  collider->SetEnabled(false);
  if (auto* animator = Animator()) animator->SetTrigger(RESPAWN_KEY);
  // Only the model is lifted. The unit itself already stands at the landing place, and the tween
  // brings the model down to it.
  model->SetLocalPosition(UP * respawnOffset);
  model->SnapDrawnPose();
  if (parachutePrefab) {
    parachute = Pool::Take(*parachutePrefab, {Position(), NO_ROTATION, &unitDataBehaviour->Object()});
    parachute->Show();
    parachute->OnCameraBounds.Subscribe(this, &BaseCharacter::Parachute_OnCameraBounds);
  }
  swingTween = ShakeRotation(*model, ONE * respawnRotationStrength, respawnFlyDuration,
                             respawnRotationVibrato, respawnRotationRandomness);
  dropTween = MoveLocalTo(*model, ZERO, respawnFlyDuration).SetEase(flyCurve).OnComplete(this, [this] {
    StowParachute();
    OnParachuteLand();
  });
  // Both tweens last equally long and must run on the same clock, or swing and fall would end
  // apart when game time is scaled.
  for (const Tween tween : {swingTween, dropTween}) tween.OnRealTime(DropsOnRealTime());
}

void BaseCharacter::CancelDrop() {
  swingTween.Complete();
  dropTween.Kill();
  StowParachute();
}

void BaseCharacter::StowParachute() {
  // Emptying the member first makes a second call harmless, as when CancelDrop runs after a normal
  // landing, and leaves room for a new parachute while the old one is still folding up.
  const SpawnRef<Parashute> canopy = std::exchange(parachute, {});
  if (!canopy) return;
  canopy->OnCameraBounds.Unsubscribe(this);
  const auto putAway = [canopy] {
    // Checked again because the canopy may be gone by the time it has finished hiding. The step
    // captures nothing of the character.
    if (canopy) Pool::Return(*canopy);
  };
  canopy->Hide({*canopy, putAway});
}

void BaseCharacter::OnParachuteLand() {
  canShoot = true;
  isLanded = true;
  collider->SetEnabled(true);
  if (weaponRoot) weaponRoot->SetLocalScale(ONE);
}

}  // namespace game
