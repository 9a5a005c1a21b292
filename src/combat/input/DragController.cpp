/*
 * Turns pointer drags into global events, with steps measured in one of two ways. Normally a step
 * is the pointer's movement as a share of the screen, times the sensor. In under-finger mode a ray
 * finds the ground, and the step is the distance between successive points.
 */
#include "combat/input/DragController.h"

#include "engine/camera/Camera.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

constexpr float MAX_GROUND_DISTANCE = 1000;

}  // namespace

STEELHOLD_REGISTER(DragController)

void DragController::SetYPositionToPlane(float yPositionToPlane) {
  // Kept relative to the ground object: a plane at 3 over ground at 1 stores 2.
  yDistance = yPositionToPlane - dragGroundObject->Position().y;
}

void DragController::WhenDragBegan(const PointerEvent& pointer) {
  // Called only to store the starting point; otherwise the first step would be measured from the
  // previous drag.
  if (UseUnderFingerDrag()) GetDeltaPosition(pointer.position);
  const Vec2 point = Extensions::ScreenToPoint(pointer.position);
  OnDragBegin.Raise(point);
  OnProcessDrag.Raise(point, Normalized(pointer.delta) * defaultZOffset);
}

void DragController::WhenDragged(const PointerEvent& pointer) {
  const Vec2 step = Extensions::ScreenToPoint(pointer.delta);
  if (Length(step) <= minDragForActive) return;
  OnProcessDrag.Raise(Extensions::ScreenToPoint(pointer.position),
                      UseUnderFingerDrag() ? GetDeltaPosition(pointer.position) : step * sensor);
}

void DragController::WhenDragEnded(const PointerEvent& pointer) { OnDragEnd.Raise(pointer.position); }

Vec2 DragController::GetDeltaPosition(Vec2 screenPosition) {
  const CameraRay ray = mainCamera->ScreenPointToRay(screenPosition);
  const auto ground = Physics::Raycast(ray.origin, ray.direction, MAX_GROUND_DISTANCE, layerMask);
  const std::optional<Vec3> point = ground ? ray.AtHeight(ground->point.y + yDistance) : std::nullopt;
  // The last point is kept on a miss, so the next hit measures from it.
  if (!point) return {0, 0};
  const Vec3 step = *point - std::exchange(lastMousePosition, *point);
  return {step.x, step.z};
}

}  // namespace game
