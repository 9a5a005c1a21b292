#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

/// One part of a ragdoll: a body and a collider on this object, which follow the animation while their
/// unit lives and fall when it dies. Its rest pose is the one that its template gives it.
class ObjectBone : public Component {
 public:
  Event<> OnCollision;

  void InitializeBone();
  /// Makes the present pose the rest pose.
  void SaveStartBonePositions();
  void EnableRagdoll();
  void DisableRagdoll();
  void ResetBone();
  void MovePosition(Vec3 distance);
  void AddForce(Vec3 force, Vec3 position);
  /// Leaves a plain part of the model.
  void DestroyBone();

  RigidBody& MainRigidbody() const { return *mainRigidbody; }
  Collider& MainCollider() const { return *mainCollider; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenContactBegan(const Contact&) override { OnCollision.Raise(); }

 private:
  void SetPhysical(bool isPhysical);

  /// Takes the rest pose anew when the bone is created.
  bool isNeedSaveLocation = false;
  Vec3 startLocalPosition = ZERO;
  Vec3 startLocalEulerAngles = ZERO;
  Vec3 centerOfMass = ZERO;
  Ref<Collider> mainCollider;
  Ref<RigidBody> mainRigidbody;

  STEELHOLD_FIELDS(ObjectBone, Component, isNeedSaveLocation, startLocalPosition, startLocalEulerAngles,
                   centerOfMass, mainCollider, mainRigidbody)
};

/// Switches the bones of a model between animation and physics together. Unless content lists them, its
/// bones are all those under it. Switching to the state that it is in does nothing.
class ObjectRagdoll : public Component {
 public:
  /// When any bone touches something.
  Event<> OnCollision;

  void EnableRagdoll();
  void DisableRagdoll();
  void ResetBones();
  void SaveStartBonePositions();
  void MovePosition(Vec3 distance);
  /// Each bone gets the whole force, for one physics step.
  void AddForce(Vec3 force);

  // For a figure with an animator of its own, such as a vehicle's crew.
  void Collapse(Vec3 force);
  void StandUp();

  bool IsRagdollEnabled() const { return isRagdollEnabled; }
  const std::vector<Ref<ObjectBone>>& Bones() const { return bones; }

 protected:
  void WhenLoaded() override;
  void WhenCreated() override;

 private:
  template <class Function>
  void ForEachBone(Function function);

  std::vector<Ref<ObjectBone>> bones;
  bool isEnableOnStart = false;

  bool isRagdollEnabled = false;

  STEELHOLD_FIELDS(ObjectRagdoll, Component, bones, isEnableOnStart)
};

}  // namespace game
