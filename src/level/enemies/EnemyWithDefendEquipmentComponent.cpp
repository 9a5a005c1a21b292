/*
 * Gives an enemy a second unit to carry as cover, either a shield or a hang glider. While covered,
 * the carrier has shooting disabled and its collider is a trigger. When the equipment dies, its
 * OnKill handler uncovers the carrier, restores its speed and throws the piece away; the main base
 * and the carrier's own death use the same route by killing the equipment. TakeBack reattaches the
 * piece for hiding and respawn. The glider adds a flying height, an opening animation and a fall
 * to the ground.
 */
#include "level/enemies/EnemyWithDefendEquipmentComponent.h"

#include "engine/physics/Collider.h"
#include "level/enemies/DefendEquipmentUnit.h"
#include "level/enemies/Enemy.h"

namespace game {

// ---- The shield

STEELHOLD_REGISTER(EnemyWithDefendEquipmentComponent)

void EnemyWithDefendEquipmentComponent::Validate(Validator& validator) const {
  const auto* enemy = GetComponent<Enemy>();
  validator.Require(defendEquipment, "a carrier needs its defendEquipment");
  // Both speeds are used as divisors when the equipment is put on or lost, so neither may be 0.
  validator.Require(speedCoefficientWithShield > 0 && enemy && enemy->DefaultSpeedCoefficient() > 0,
                    "a carrier needs a speed, both with and without its equipment");
}

void EnemyWithDefendEquipmentComponent::WhenCreated() {
  const SceneObject& shield = defendEquipment->Object();
  startEnemyShieldLocalPosition = shield.LocalPosition();
  startEnemyShieldLocalRotation = shield.LocalRotation();
  equipmentParent = shield.Parent();
}

void EnemyWithDefendEquipmentComponent::Initialize(Enemy& enemy) {
  EnemyComponent::Initialize(enemy);
  // Swaps only the base factor and keeps other changes: a coefficient of 1.2 with a default of 1
  // and a shield speed of 0.5 becomes 0.6, and the OnKill handler turns it back into 1.2.
  enemy.SetSpeedCoefficient(enemy.SpeedCoefficient() / enemy.DefaultSpeedCoefficient() *
                            speedCoefficientWithShield);
  // Initialize may run more than once, and a second subscription would divide the speed and launch
  // the shield twice for one death.
  defendEquipment->OnKill.Unsubscribe(this);
  defendEquipment->OnKill.Subscribe(this, &EnemyWithDefendEquipmentComponent::DefendEquipment_OnKill);
  defendEquipment->Initialize();
  defendEquipment->Connect(enemy);
  if (enemy.IsAmbush()) defendEquipment->DisableShoot();
  SetCovered(true);
}

void EnemyWithDefendEquipmentComponent::Respawn() {
  // The saved pose is local to the original parent, so the shield must be back under it before the
  // pose is set.
  TakeBack();
  defendEquipment->Respawn(false);
  SceneObject& shield = defendEquipment->Object();
  shield.SetLocalPosition(startEnemyShieldLocalPosition);
  shield.SetLocalRotation(startEnemyShieldLocalRotation);
  shield.SetActive(true);
  SetCovered(true);
}

void EnemyWithDefendEquipmentComponent::OnParachuteLand() {
  // If the equipment was lost on the way down, the carrier is already uncovered and must stay so.
  if (!defendEquipment->IsAlive()) return;
  defendEquipment->EnableShoot();
  connectedEnemy->DisableShoot();
}

void EnemyWithDefendEquipmentComponent::Activate(BaseUnit& characterToAttack) {
  if (defendEquipment->IsAlive() && Enemy::IsMainBase(characterToAttack)) defendEquipment->KillInstant();
}

/// Some deaths, such as drowning, pass the shield by.
void EnemyWithDefendEquipmentComponent::Kill() { defendEquipment->KillInstant(); }

void EnemyWithDefendEquipmentComponent::ModelStartHiding() { TakeBack(); }

void EnemyWithDefendEquipmentComponent::DefendEquipment_OnKill() {
  Enemy& enemy = *connectedEnemy;
  SetCovered(false);
  enemy.SetSpeedCoefficient(enemy.SpeedCoefficient() / speedCoefficientWithShield *
                            enemy.DefaultSpeedCoefficient());
  Launch();
}

void EnemyWithDefendEquipmentComponent::SetCovered(bool isCovered) {
  connectedEnemy->Collider()->SetTrigger(isCovered);
  isCovered ? connectedEnemy->DisableShoot() : connectedEnemy->EnableShoot();
}

void EnemyWithDefendEquipmentComponent::Launch() {
  RigidBody& body = *defendEquipment->Rigidbody();
  // Moves the piece beside the carrier in the scene, so it no longer follows the carrier's
  // movement.
  body.Object().SetParent(Object().Parent());
  // Must come before the force and the torque, since a kinematic body ignores both.
  body.SetKinematic(false);
  body.AddForce(Inverse(Object().Rotation()) * launchDirection * launchShieldForce);
  if (shouldAddRandomTorque)
    body.AddTorque(body.Rotation() * torqueDirection.RandomValue() * torqueMagnitude);
}

void EnemyWithDefendEquipmentComponent::TakeBack() {
  // Made kinematic again so that physics doesn't move it away from its parent.
  defendEquipment->Rigidbody()->SetKinematic(true);
  defendEquipment->Object().SetParent(equipmentParent.Get());
}

// ---- The glider

STEELHOLD_REGISTER(EnemyWithHangGliderComponent)

void EnemyWithHangGliderComponent::WhenCreated() {
  EnemyWithDefendEquipmentComponent::WhenCreated();
  // Saved before FoldGlider first sets the scale to zero; read any later, the opening animation
  // would have nothing to grow to.
  equipmentScale = DefendEquipment().Object().LocalScale();
}

void EnemyWithHangGliderComponent::Initialize(Enemy& enemy) {
  EnemyWithDefendEquipmentComponent::Initialize(enemy);
  FoldGlider();
}

void EnemyWithHangGliderComponent::Respawn() {
  EnemyWithDefendEquipmentComponent::Respawn();
  FoldGlider();
}

void EnemyWithHangGliderComponent::FoldGlider() {
  // Undoes the switch-off in ModelStartHiding. The glider is active but has no size until the
  // landing call opens it.
  DefendEquipment().Object().SetActive(true);
  DefendEquipment().Object().SetLocalScale(ZERO);
  connectedEnemy->EnableGliderAnimation(true);
  connectedEnemy->SetFollowPointHeightOffset(yFlyOffset);
}

void EnemyWithHangGliderComponent::OnParachuteLand() {
  EnemyWithDefendEquipmentComponent::OnParachuteLand();
  const AnimationInfo& opening = showDefendEquipmentAnimationInfo;
  opening.Scale(DefendEquipment().Object(), equipmentScale).LinkTo(Object());
}

void EnemyWithHangGliderComponent::ModelStartHiding() {
  EnemyWithDefendEquipmentComponent::ModelStartHiding();
  DefendEquipment().Object().SetActive(false);
}

void EnemyWithHangGliderComponent::DefendEquipment_OnKill() {
  // The base handler comes first, so the carrier is uncovered and back at its own speed before the
  // fall begins.
  EnemyWithDefendEquipmentComponent::DefendEquipment_OnKill();
  connectedEnemy->SetFollowPointHeightOffset(yWalkingOffset);
  connectedEnemy->EnableGliderAnimation(false);
  const AnimationInfo& fall = moveEnemyToLandAnimationInfo;
  // OnLand is raised only when the fall has reached height 0, not when the glider breaks.
  fall.Setup(MoveTo(Object(), Axis::Y, 0, fall.duration)).OnComplete(this, [this] { OnLand.Raise(*this); });
}

}  // namespace game
