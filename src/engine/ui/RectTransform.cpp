/*
 * Keeps a rectangle's size and position in step with its parent's area, and converts points
 * between its own space and the screen. Changes to anchors, pivot, size or anchored position end
 * in Place, which works out the rectangle again and passes a changed area on to the children. Code
 * may also move the object itself; placedPosition holds what Place last left there, so a
 * difference reveals such a move, and the anchored position is then read back from the object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Surface2D.h"

namespace engine {
namespace {

/// Null for a rectangle whose world is the screen.
const Camera* CameraOf(const RectTransform& rectangle) {
  const Canvas* canvas = rectangle.GetComponentInParents<Canvas>();
  return canvas && canvas->Mode() == CanvasMode::World ? Camera::Main() : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(RectTransform)
STEELHOLD_REGISTER(Widget)

Vec2 RectTransform::AnchoredPosition() const {
  // After a direct move this relies on the anchorOrigin of the last placement, so callers have to
  // read it before that origin is replaced.
  return WasMovedDirectly() ? Vec2(Object().LocalPosition()) - anchorOrigin : anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Place(position); }

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  Place(AnchoredPosition());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // Offsets of 10 and -10 give a size delta of -20; with a pivot of 0.5 the position is 10 - 10 =
  // 0.
  Place(min + sizeDelta * pivot);
}

void RectTransform::SetSize(Vec2 newSize) {
  // Solves the sum in Place for the delta: a size of 150 between anchors 0 and 1 of a parent 200
  // wide needs -50.
  if (newSize != size) SetSizeDelta(newSize - ParentArea().Size() * (anchorMax - anchorMin));
}

RectTransform* RectTransform::ParentRect() const {
  return Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  const Vec3 world = Object().ToWorldPoint(Vec3(local, 0));
  const Camera* camera = CameraOf(*this);
  return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const auto surface = Surface2D::Of(Object().WorldMatrix());
  if (!surface) return std::nullopt;
  const Camera* camera = CameraOf(*this);
  const CameraRay ray = camera ? camera->ScreenPointToRay(screenPoint) : CameraRay{{screenPoint, 0}, FORWARD};
  const float distance =
      Dot(surface->origin - ray.origin, surface->normal) / Dot(ray.direction, surface->normal);
  // A ray parallel to the surface divides by zero, which the finite test catches. Hits behind a
  // camera are refused, but without one the rectangle may lie on either side of the ray's start.
  if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
  return surface->ToLocal(ray.PointAt(distance));
}

Rect RectTransform::ScreenRect() const {
  const auto [min, max] = LocalRect();
  const Vec2 first = LocalToScreen(min);
  // Starting from a real corner keeps the screen's origin out of the bounds.
  Rect bounds{first, first};
  for (const Vec2& corner : {Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const Vec2 point = LocalToScreen(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const auto local = ScreenToLocal(screenPoint);
  // A negative size delta can outweigh the parent's share, so the size may be zero or less; such a
  // rectangle contains no point.
  return local && size.x > 0 && size.y > 0 && LocalRect().Contains(*local);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const Camera* camera = CameraOf(*this);
  const Vec3 position = Object().Position();
  Object().SetPosition(camera
                           ? camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(position).z})
                           : Vec3(screenPoint, position.z));
}

void RectTransform::WhenLoaded() { SettleInParent(); }
void RectTransform::WhenCopied(const Component&) { SettleInParent(); }
void RectTransform::WhenCreated() { SettleInParent(); }

void RectTransform::WhenReparented(Keep kept) {
  // A new parent's group must place the child even if the wanted numbers happen to match the old
  // ones.
  layoutPosition[0] = layoutPosition[1] = std::nullopt;
  Place(kept == Keep::LocalPose ? AnchoredPosition()
                                : Vec2(Object().LocalPosition()) - OriginIn(ParentArea()));
}

bool RectTransform::WasMovedDirectly() const { return Vec2(Object().LocalPosition()) != placedPosition; }

Rect RectTransform::ParentArea() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::OriginIn(Rect parentArea) const {
  // With a parent from -100 to 100, anchors at 0.5 and 1 and a pivot of 0.5, the origin is -100 +
  // 200 * 0.75 = 50.
  return parentArea.min + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// An object that was given a position of its own stays there; any other keeps its place between the anchors.
void RectTransform::SettleInParent() {
  // Has to come first, because AnchoredPosition subtracts it when the object has a position of its
  // own.
  anchorOrigin = OriginIn(ParentArea());
  Place(AnchoredPosition());
}

void RectTransform::Place(Vec2 position) {
  const Rect parentArea = ParentArea();
  anchoredPosition = position;
  anchorOrigin = OriginIn(parentArea);
  size = parentArea.Size() * (anchorMax - anchorMin) + sizeDelta;

  const Vec3 local(anchorOrigin + position, Object().LocalPosition().z);
  if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
  // Read back from the object, so that the exact comparison in WasMovedDirectly sees the very
  // value that is stored there.
  placedPosition = Object().LocalPosition();

  // The corner is compared as well as the size, since a new pivot shifts the area without resizing
  // it. Where neither changes, the recursion stops.
  if (const Vec4 area(LocalRect().min, size); area != areaKnownToChildren) {
    areaKnownToChildren = area;
    for (const SceneObject* child : Object().Children()) {
      if (auto* rectangle = child->GetComponent<RectTransform>())
        rectangle->Place(rectangle->AnchoredPosition());
    }
  }
}

RectTransform& RectOf(const SceneObject& object) {
  if (auto* rectangle = object.GetComponent<RectTransform>()) return *rectangle;
  throw std::logic_error(object.Path() + " has no RectTransform");
}

RectTransform& Widget::Rectangle() const {
  // Looked up on first use and then remembered; RectOf throws if the object has no rectangle.
  if (!rectangle) rectangle = RectOf(Object());
  return *rectangle;
}

void Widget::Validate(Validator& validator) const {
  validator.Require(GetComponent<RectTransform>(), "needs a rectangle: give its object a `rect`");
}

}  // namespace engine
