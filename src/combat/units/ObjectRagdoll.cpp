/*
 * Switches a model's bones between following the animation and falling under physics. Each bone
 * remembers a local rest pose and its centre of mass, and the ragdoll passes every order on to its
 * bones while keeping one flag for the state they share. Resetting restores the pose but does not
 * change that state, so standing up first turns physics off, then resets, then lets the animator
 * take over.
 */
#include "combat/units/ObjectRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace game {

STEELHOLD_REGISTER(ObjectBone)
STEELHOLD_REGISTER(ObjectRagdoll)

// ---- ObjectBone

void ObjectBone::WhenLoaded() { SaveStartBonePositions(); }

void ObjectBone::Validate(Validator& validator) const {
  validator.Require(mainRigidbody && mainCollider, "a bone needs a body and a collider");
}

void ObjectBone::WhenCreated() {
  InitializeBone();
  if (isNeedSaveLocation) SaveStartBonePositions();
}

// Fills only empty links, so it can be called again before each use.
void ObjectBone::InitializeBone() {
  if (!mainCollider) mainCollider = GetComponent<Collider>();
  if (!mainRigidbody) mainRigidbody = GetComponent<RigidBody>();
}

void ObjectBone::SaveStartBonePositions() {
  InitializeBone();
  startLocalPosition = Object().LocalPosition();
  startLocalEulerAngles = Object().LocalEuler();
  if (mainRigidbody) centerOfMass = mainRigidbody->CentreOfMass();
}

void ObjectBone::EnableRagdoll() {
  SetPhysical(true);
  // Starts the fall from rest; a push must therefore come after enabling, or it would be wiped out
  // here.
  mainRigidbody->SetVelocity(ZERO);
}

void ObjectBone::DisableRagdoll() { SetPhysical(false); }

void ObjectBone::SetPhysical(bool isPhysical) {
  InitializeBone();
  mainRigidbody->SetKinematic(!isPhysical);
  mainRigidbody->SetDetectsCollisions(isPhysical);
  mainRigidbody->SetUsesGravity(isPhysical);
  mainCollider->SetEnabled(isPhysical);
}

// Clears both velocities as well, so the bone does not carry its old motion away from the rest
// pose.
void ObjectBone::ResetBone() {
  Object().SetLocalPosition(startLocalPosition);
  Object().SetLocalEuler(startLocalEulerAngles);
  mainRigidbody->SetVelocity(ZERO);
  mainRigidbody->SetAngularVelocity(ZERO);
  mainRigidbody->SetCentreOfMass(centerOfMass);
}

void ObjectBone::MovePosition(Vec3 distance) {
  mainRigidbody->MovePosition(mainRigidbody->Position() + distance);
}

void ObjectBone::AddForce(Vec3 force, Vec3 position) { mainRigidbody->AddForceAtPosition(force, position); }

void ObjectBone::DestroyBone() {
  // The joint goes before the body it is attached to, and this component goes last.
  if (auto* joint = GetComponent<Joint>()) joint->Remove();
  mainRigidbody->Remove();
  mainCollider->Remove();
  Remove();
}

// ---- ObjectRagdoll

template <class Function>
void ObjectRagdoll::ForEachBone(Function function) {
  for (const Ref<ObjectBone>& bone : bones) {
    if (bone) std::invoke(function, *bone);
  }
}

void ObjectRagdoll::WhenLoaded() {
  if (bones.empty()) bones = GetComponentsInChildren<ObjectBone>(Search::All);
}

void ObjectRagdoll::WhenCreated() {
  isRagdollEnabled = isEnableOnStart;
  // Calls the bones directly, because DisableRagdoll would do nothing while the flag is already
  // false, leaving the bones as content set them.
  ForEachBone(isEnableOnStart ? &ObjectBone::EnableRagdoll : &ObjectBone::DisableRagdoll);
  ForEachBone(
      [this](ObjectBone& bone) { bone.OnCollision.Subscribe(this, [this] { OnCollision.Raise(); }); });
}

void ObjectRagdoll::EnableRagdoll() {
  if (!std::exchange(isRagdollEnabled, true)) ForEachBone(&ObjectBone::EnableRagdoll);
}

void ObjectRagdoll::DisableRagdoll() {
  if (std::exchange(isRagdollEnabled, false)) ForEachBone(&ObjectBone::DisableRagdoll);
}

void ObjectRagdoll::ResetBones() { ForEachBone(&ObjectBone::ResetBone); }

void ObjectRagdoll::SaveStartBonePositions() { ForEachBone(&ObjectBone::SaveStartBonePositions); }

void ObjectRagdoll::MovePosition(Vec3 distance) {
  // Bones lie under one another, so every goal is taken before the first of them moves.
  std::vector<Vec3> goals;
  ForEachBone([&](ObjectBone& bone) { goals.push_back(bone.Object().Position() + distance); });
  auto goal = goals.begin();
  // Both passes skip the same empty links, so goals and bones stay in step. If a parent's move of
  // 2 has already carried a child 2 along, the child's remaining distance is 0.
  ForEachBone([&](ObjectBone& bone) { bone.MovePosition(*goal++ - bone.Object().Position()); });
}

void ObjectRagdoll::AddForce(Vec3 force) {
  ForEachBone([&](ObjectBone& bone) { bone.AddForce(force, bone.Object().Position()); });
}

void ObjectRagdoll::Collapse(Vec3 force) {
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  // Enabling clears the velocities, so the force follows it.
  EnableRagdoll();
  AddForce(force);
}

void ObjectRagdoll::StandUp() {
  DisableRagdoll();
  ResetBones();
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
}

}  // namespace game
