/*
 * Turns objects in two ways: by giving a rate to a mesh renderer that draws the spin itself, or by
 * rewriting the object's rotation in `EachFrame`. `LoneRenderer` picks between them when an
 * `ObjectRotator` is enabled. The third component acts only when it is called.
 */
#include "foundation/scene/Rotators.h"

namespace game {

STEELHOLD_REGISTER(ObjectRotator)

void ObjectRotator::WhenEnabled() {
  MeshRenderer* renderer = LoneRenderer();
  if (!renderer) return;
  drawnSpin = renderer;
  renderer->SetDrawnSpin(rotateVector, Time::PreciseNow());
  RestFrames();
}

void ObjectRotator::WhenDisabled() {
  MeshRenderer* renderer = drawnSpin.Get();
  drawnSpin = nullptr;
  if (!renderer) return;
  // The drawn spin has to be read before the next line clears it, or the object would jump back to
  // its old pose.
  Object().SetLocalRotation(Object().LocalRotation() * renderer->DrawnSpin());
  renderer->SetDrawnSpin(ZERO, 0);
}

MeshRenderer* ObjectRotator::LoneRenderer() const {
  const SceneObject& object = Object();
  if (!object.Children().empty()) return nullptr;
  MeshRenderer* renderer = nullptr;
  for (const auto& component : object.Components()) {
    if (component.get() == this) continue;
    auto* mesh = dynamic_cast<MeshRenderer*>(component.get());
    // A second mesh renderer, or a component of another kind, rules the object out.
    if (!mesh || renderer) return nullptr;
    renderer = mesh;
  }
  return renderer;
}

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
  // `glm::mod` rounds down, so a backward turn wraps too: -10 becomes 350.
  eulerRotation = glm::mod(eulerRotation + rotateSpeed * Time::Delta(), 360.0f);
  Object().SetEuler(eulerRotation);
}

STEELHOLD_REGISTER(ObjectCenterOffset)

void ObjectCenterOffset::RotateAround(float angle, Vec3 axis) {
  SceneObject& object = Object();
  const Vec3 centre = object.ToWorldPoint(centerOffset);
  const Quat turn = AngleAxis(angle, axis);
  // The centre was worked out from the old pose, so it stays put while the object's offset from it
  // turns.
  object.SetPosition(centre + turn * (object.Position() - centre));
  object.SetRotation(turn * object.Rotation());
}

}  // namespace game
