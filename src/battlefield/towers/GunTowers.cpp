/*
 * Gives each tower gun its own behaviour on top of the shared sector rules. MountedGunUnit refuses
 * rotations outside the sector and calls BodyRotated after each accepted one, where the machine
 * gun moves its soldier and the drone tilts its weapon. CanTake filters targets for the guns that
 * call it from SetEnemy. TurretDriver works separately, turning a model's turret after its own
 * object and moving that object to the muzzle.
 */
#include "battlefield/towers/GunTowers.h"

#include "combat/effects/EffectHandler.h"
#include "combat/weapons/BaseBulletController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(WatchTowerSniperUnit)
STEELHOLD_REGISTER(TeslaGunUnit)
STEELHOLD_REGISTER(MountedGunUnit)
STEELHOLD_REGISTER(FlameThrowerGunUnit)
STEELHOLD_REGISTER(HowitzerCannonUnit)
STEELHOLD_REGISTER(MachineGunUnit)
STEELHOLD_REGISTER(GrenadeLauncherUnit)
STEELHOLD_REGISTER(DroneGunUnit)
STEELHOLD_REGISTER(TurretDriver)

void TeslaGunUnit::SetParticlesColor(Color color) {
  for (const auto& system : idleParticleSystems) system->SetStartColor(color);
}

void MountedGunUnit::SetBodyRotation(Vec3 direction, bool isInstance) {
  // The body direction points opposite to the sector's, hence the minus. A refused rotation leaves
  // the body as it was and skips BodyRotated.
  if (!IsInSector(-direction)) return;
  AngledPlayer::SetBodyRotation(direction, isInstance);
  BodyRotated();
}

// Null is accepted so that a target can be cleared. Height is flattened out, so a flying enemy is
// judged by its bearing alone.
bool MountedGunUnit::CanTake(const BaseUnit* newEnemy) const {
  return !newEnemy || IsInSector(Flat(newEnemy->Position() - Position()));
}

void HowitzerCannonUnit::Initialize() {
  MountedGunUnit::Initialize();
  bodyRotationAngle = BODY_ROTATION_ANGLE;
}

// ---- Machine gun

void MachineGunUnit::Initialize() {
  MountedGunUnit::Initialize();
  // Starts the comparison at the present yaw, so the first BodyRotated does not see a false swing.
  previousEulerY = rotationTransform->Euler().y;
  if (auto* animator = Animator()) animator->SetBool(SHIELD_KEY, true);
}

void MachineGunUnit::Fire(BaseUnit* targetUnit, Vec3 direction) {
  MountedGunUnit::Fire(targetUnit, direction);
  if (machineGunAnimator) machineGunAnimator->SetTrigger(ATTACK_KEY);
}

void MachineGunUnit::SetEnemy(BaseUnit* newEnemy) {
  // An enemy outside the sector is ignored, and the present target stays.
  if (CanTake(newEnemy)) MountedGunUnit::SetEnemy(newEnemy);
}

void MachineGunUnit::BodyRotated() {
  if (!soldierRotationController) return;
  const float yaw = rotationTransform->Euler().y;
  // DeltaAngle takes the short way round: from 350 to 10 is 20, not -340. The turn is measured
  // between two calls, so the threshold is per call, not per second.
  const float turn = DeltaAngle(std::exchange(previousEulerY, yaw), yaw);
  const bool isSwinging = std::abs(turn) > minDeltaRotationForEnableAnimation;
  const Vec3 legs = isSwinging ? UP * std::copysign(runLegAngle, turn) : ZERO;
  soldierRotationController->SetLocalEuler(legs);
  if (auto* animator = Animator()) animator->SetBool(RUN_KEY, isSwinging);

  if (!soldierModelTransform || !transformToPlaceSoldier) return;
  // Position and rotation are copied anew each time before the leg angle is taken off, so the
  // correction does not pile up. It counters the turn given to soldierRotationController: legs at
  // 40 take 40 off the model's yaw.
  soldierModelTransform->SetPosition(transformToPlaceSoldier->Position());
  soldierModelTransform->SetRotation(transformToPlaceSoldier->Rotation());
  soldierModelTransform->SetLocalEuler(soldierModelTransform->LocalEuler() - legs);
}

// ---- Grenade launcher

void GrenadeLauncherUnit::Fire(BaseUnit* targetUnit, Vec3 direction) {
  MountedGunUnit::Fire(targetUnit, direction);
  const SceneObject& muzzle = bulletController->Object();
  if (EffectHandler* flash = shotEffect.CreateAndPlayEffectNonLooping(muzzle.Position()))
    flash->Object().SetRotation(muzzle.Rotation());
}

void GrenadeLauncherUnit::ChangeGunShotEffect(Ref<EffectHandler> effect) {
  MountedGunUnit::ChangeGunShotEffect(effect);
  // Fire plays shotEffect itself, so the new effect has to be set here as well as in the base.
  shotEffect.effect = effect;
}

void GrenadeLauncherUnit::SetEnemy(BaseUnit* newEnemy) {
  if (CanTake(newEnemy)) MountedGunUnit::SetEnemy(newEnemy);
}

// ---- Drone gun

void DroneGunUnit::Validate(Validator& validator) const {
  MountedGunUnit::Validate(validator);
  validator.Require(gunTransform && bulletController, "a drone gun needs a weapon and a part that tilts");
  validator.Require(dronePropellersByUpgrades.Contains(0), "a drone gun needs rotors for level 0");
}

void DroneGunUnit::Initialize() {
  MountedGunUnit::Initialize();
  if (auto* animator = Animator()) animator->SetTrigger(TAKE_OFF);
  // Points into the map, so its entries must stay in place while the drone lives. Validate demands
  // level 0.
  currentDronePropeller = &dronePropellersByUpgrades.At(0);
}

void DroneGunUnit::ChangeUpgradeLevel(int upgradeLevel) {
  MountedGunUnit::ChangeUpgradeLevel(upgradeLevel);
  // A level without rotors of its own keeps the last ones: with entries for 0 and 2, level 1 still
  // spins those of 0.
  if (DronePropeller* rotors = dronePropellersByUpgrades.Find(upgradeLevel)) currentDronePropeller = rotors;
}

void DroneGunUnit::EachFrame() {
  MountedGunUnit::EachFrame();
  if (currentDronePropeller) currentDronePropeller->AddYAngle(droneRotatePropellersSpeed * Time::Delta());
}

void DroneGunUnit::BodyRotated() {
  if (!isInFight || !enemy) return;
  PitchTowards(*gunTransform, bulletController->Object().Position(), GetCenterPositionForUnit(*enemy));
}

// ---- Turret

void TurretDriver::WhenLoaded() {
  // Without a model, looks stays empty and Validate reports it. Children that lack either part are
  // passed over.
  if (!model) return;
  for (const SceneObject* child : model->Children()) {
    const Look look{child->FindDescendant("Turret"), child->FindDescendant("Muzzle")};
    if (look.turret && look.muzzle) looks.push_back(look);
  }
}

void TurretDriver::Validate(Validator& validator) const {
  validator.Require(!looks.empty(), "it needs a model whose looks have a Turret and a Muzzle");
}

void TurretDriver::EachPhysicsStep() {
  for (const auto& [turret, muzzle] : looks) {
    if (!turret->IsActive()) continue;
    // The turret turns before the muzzle is read, so a muzzle that moves with it gives this step's
    // position. Flattening keeps the turret level while the object itself may still be pitched.
    turret->SetRotation(LookRotation(Flat(Object().Forward())));
    Object().SetPosition(muzzle->Position());
  }
}

}  // namespace game
