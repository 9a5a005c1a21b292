#include "foundation/scene/Rotators.h"

namespace game {

STEELHOLD_REGISTER(ObjectRotator)

void ObjectRotator::EachFrame() {
  if (const float delta = Time::Delta(); delta != turnDelta) {
    turnDelta = delta;
    turn = FromEuler(rotateVector * delta);
  }
  Object().SetLocalRotation(Object().LocalRotation() * turn);
}

STEELHOLD_REGISTER(LoopRotation)

void LoopRotation::WhenEnabled() { eulerRotation = Object().Euler(); }

void LoopRotation::EachFrame() {
  eulerRotation = glm::mod(eulerRotation + rotateSpeed * Time::Delta(), 360.0f);
  Object().SetEuler(eulerRotation);
}

STEELHOLD_REGISTER(ObjectCenterOffset)

void ObjectCenterOffset::RotateAround(float angle, Vec3 axis) {
  SceneObject& object = Object();
  const Vec3 centre = object.ToWorldPoint(centerOffset);
  const Quat turn = AngleAxis(angle, axis);
  object.SetPosition(centre + turn * (object.Position() - centre));
  object.SetRotation(turn * object.Rotation());
}

}  // namespace game
