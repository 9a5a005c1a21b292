/*
 * Steers a collector between pickups and its starting point. The frame step chooses the target and
 * spins the rotors, while the physics step moves towards that target, or towards the start
 * position when there is none. A target is kept until it is gone or inactive.
 */
#include "combat/units/GatheringDrone.h"

#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/animation/Animator.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(GatheringDrone)

void GatheringDrone::Validate(Validator& validator) const {
  validator.Require(unitDataBehaviour, "a drone needs its unitDataBehaviour");
  validator.Require(speed > 0 && rotationSpeed > 0, "a drone needs a speed and a rotationSpeed");
}

void GatheringDrone::Initialize() {
  if (Animator* animator = unitDataBehaviour->Animator()) animator->SetTrigger(TAKE_OFF_KEY);
  startPosition = Object().Position();
}

void GatheringDrone::EachFrame() {
  if (!targetResource || !targetResource->IsActiveAndEnabled()) {
    targetResource = ResourcesStorage::Instance().GetFirst();
  }
  propeller.AddYAngle(propellerRotationSpeed * Time::Delta());
}

void GatheringDrone::EachPhysicsStep() {
  Move(targetResource ? targetResource->Object().Position() : startPosition);
}

void GatheringDrone::Move(Vec3 position) {
  SceneObject& body = Object();
  const Vec3 way = Flat(position - body.Position());
  // A zero vector gives no direction to look in, so a drone above its goal keeps its heading.
  if (Normalized(way) == ZERO) return;
  const Quat look = LookRotation(way);
  if (Angle(body.Rotation(), look) < minYAngleDifferenceForStartMove) {
    // The clamp stops it on the goal: at speed 5 and a 0.02 s step it covers at most 0.1.
    body.SetPosition(body.Position() + ClampLength(way, speed * Time::Delta()));
  }
  body.SetRotation(Lerp(body.Rotation(), look, rotationSpeed * Time::Delta()));
}

SceneObject& GatheringDrone::RecoursesNotificationParent() const {
  return unitDataBehaviour->CanvasTransform();
}

// The multiplier is 0 until content sets it, which makes every amount 0.
int GatheringDrone::MultiplyResourceAmount(int amount) const {
  return ToInt(static_cast<float>(amount) * resourcesAmountMultiplayer);
}

}  // namespace game
