#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace game {

class IClimbable;

/// Reports the climbers that enter and leave the trigger on its object.
class HeightFieldTrigger : public Component {
 public:
  Event<IClimbable&> OnClimbableEnter;
  Event<IClimbable&> OnClimbableExit;

 protected:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  STEELHOLD_FIELDS(HeightFieldTrigger, Component)
};

/// Raised ground, in the shape of the model on its object, which the squad walks over. It gives that shape
/// to the mesh collider beside it and a roomier one to its trigger's. Enemies and shots pass through it.
class HeightField : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachPhysicsStep() override;

 private:
  void GenerateTriggers();
  void Admit(IClimbable& climbable);
  void Release(IClimbable& climbable);

  LayerMask raycastMask;
  Vec3 runtimeRaycastOriginOffset{0, 4, 0};
  float runtimeRaycastDistance = 100;
  Ref<HeightFieldTrigger> heightFieldTrigger;
  /// How far the trigger rises above the surface. It must stay below the height at which jetpacks fly.
  float triggerHeadroom = 0.6f;

  std::vector<Ref<IClimbable>> climbables;
  /// Metres from the object beyond which nobody can be touching the trigger.
  float reach = 0;

  STEELHOLD_FIELDS(HeightField, Component, raycastMask, runtimeRaycastOriginOffset, runtimeRaycastDistance,
                   heightFieldTrigger, triggerHeadroom)
};

}  // namespace game
