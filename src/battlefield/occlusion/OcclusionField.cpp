/*
 * Fits a box collider to the ground in the camera's view, and passes trigger contacts on to
 * whatever reacts to being seen. SetCamera only stores the camera; the box changes when Initialize
 * is called, so it must be called again once the view has changed.
 */
#include "battlefield/occlusion/OcclusionField.h"

#include "combat/interfaces/ITriggeredByCameraBounds.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

/// The bounds, in x and z, of the ground that the camera sees; nothing when a corner of its view is sky.
std::optional<Rect> VisibleGround(const Camera& camera) {
  // The first corner starts a rectangle of no size and the others stretch it. Hits at (-4, 0), (9,
  // 20), (-9, 20) and (4, 0) give -9 to 9 in x and 0 to 20 in z.
  std::optional<Rect> ground;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0)}) {
    const std::optional<Vec3> hit = camera.ViewportPointToRay(corner).AtHeight(0);
    if (!hit) return std::nullopt;
    const Vec2 point(hit->x, hit->z);
    ground = ground ? Rect{glm::min(ground->min, point), glm::max(ground->max, point)} : Rect{point, point};
  }
  return ground;
}

}  // namespace

STEELHOLD_REGISTER(OcclusionField)
STEELHOLD_REGISTER(CameraBounds)

void OcclusionField::WhenLoaded() {
  if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
}

void OcclusionField::Validate(Validator& validator) const {
  validator.Require(boxCollider, "an occlusion field needs a box collider");
}

void OcclusionField::SetCamera(Camera& camera) { gameCamera = camera; }

void OcclusionField::Initialize() {
  // While the size is frozen or no camera is set, the box stays as it was.
  if (!canChangeSize || !gameCamera) return;
  if (const std::optional<Rect> ground = VisibleGround(*gameCamera)) {
    const Vec3 field = Object().Position();
    boxCollider->SetSize({ground->Width(), cameraBoundsHeight, ground->Height()});
    // The collider's centre is relative to its object, so the field's position is taken off. The
    // rectangle's y holds world z: a ground centre of (0, 10) with the field at x = 2, z = 4 gives
    // (-2, 0, 6).
    boxCollider->SetCentre({ground->Centre().x - field.x, 0, ground->Centre().y - field.z});
  } else {
    boxCollider->SetSize(DefaultOcclusionSize);
    boxCollider->SetCentre(ZERO);
  }
}

void CameraBounds::WhenTriggerEntered(Collider& other) {
  if (auto* seen = other.GetComponent<ITriggeredByCameraBounds>()) seen->Enter();
}

void CameraBounds::WhenTriggerLeft(Collider& other) {
  if (auto* seen = other.GetComponent<ITriggeredByCameraBounds>()) seen->Exit();
}

}  // namespace game
