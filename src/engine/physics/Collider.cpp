/*
 * Keeps the physics side of a collider, its proxy, in step with the component. Enabling makes the
 * proxy and disabling destroys it; changes of parent, layer or measure are passed on while it
 * exists, and otherwise setters only store their value. Each shape's `GeometryAt` turns its
 * measures and a scale into geometry.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/internal/BodyProxy.h"

namespace engine {
namespace {

constexpr const char* BAD_TRIANGLES = "a mesh collider's triangles are three indices into its points each";

// With 4 points, indices 0 to 3 pass while -1 and 4 fail. An empty list passes too, and stands for
// a hull.
bool AreTrianglesOf(const std::vector<Vec3>& points, const std::vector<int>& triangles) {
  return triangles.size() % 3 == 0 &&
         std::ranges::all_of(triangles, [&](int index) { return index >= 0 && index < std::ssize(points); });
}

}  // namespace

STEELHOLD_REGISTER(Collider)
STEELHOLD_REGISTER(BoxCollider)
STEELHOLD_REGISTER(SphereCollider)
STEELHOLD_REGISTER(CapsuleCollider)
STEELHOLD_REGISTER(MeshCollider)

SceneObject& Contact::Object() const { return body ? body->Object() : collider.Object(); }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  // The flag is stored first, so the new proxy is built with it. The old proxy goes only after the
  // new one is complete.
  if (std::exchange(isTrigger, trigger) != trigger && proxy) proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::SetCentre(Vec3 newCentre) { Resize(centre, newCentre); }

RigidBody* Collider::Body() const {
  // Without a proxy there is no link to a body to ask, so the parents are searched.
  if (!proxy) return GetComponentInParents<RigidBody>();
  return proxy->Body() ? &proxy->Body()->Source() : nullptr;
}

void Collider::SetIgnored(Collider& other, bool isIgnored) {
  if (Ignores(other) == isIgnored) return;
  // Both lists are changed, so that either collider gives the same answer.
  for (auto [own, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
    const Id partnerId = partner->Identity();
    // Erasing before adding rules out duplicates, and ids of colliders that are gone are cleared
    // out on the way.
    std::erase_if(own->ignored, [&](Id id) { return id == partnerId || !id.IsAlive(); });
    if (isIgnored) own->ignored.push_back(partnerId);
    if (own->proxy) own->proxy->NoteIgnored();
  }
  // The solver would hold on to a contact that the two already have.
  if (isIgnored && proxy && other.proxy) proxy->LeaveSolver();
}

bool Collider::Ignores(const Collider& other) const {
  // Ignoring is mutual, so an empty list on the other side settles it without a search.
  return !other.ignored.empty() && std::ranges::find(ignored, other.Identity()) != ignored.end();
}

void Collider::WhenEnabled() { proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::WhenDisabled() { proxy.reset(); }

void Collider::WhenParentChanged() {
  if (proxy) proxy->Relink();
}

void Collider::WhenLayerChanged() {
  if (proxy) proxy->Relink();
}

void Collider::Reshape() {
  if (proxy) proxy->Reshape();
}

template <class Measure>
void Collider::Resize(Measure& measure, Measure newMeasure) {
  if (!IsFinite(Vec3(newMeasure))) {
    LogError("{}: a collider was given a measure that is not finite", Object().Path());
  } else if (std::exchange(measure, newMeasure) != newMeasure) {
    Reshape();
  }
}

void BoxCollider::SetSize(Vec3 newSize) { Resize(size, newSize); }

Geometry BoxCollider::GeometryAt(Vec3 scale) const {
  // Size 2 at scale 3 gives a half size of 3.
  return {.kind = Geometry::Kind::Box, .halfSize = size * scale * 0.5f};
}

void SphereCollider::SetRadius(float newRadius) { Resize(radius, newRadius); }

Geometry SphereCollider::GeometryAt(Vec3 scale) const {
  return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float newRadius) { Resize(radius, newRadius); }

void CapsuleCollider::SetHeight(float newHeight) { Resize(height, newHeight); }

Geometry CapsuleCollider::GeometryAt(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  // The radius grows with the larger scale across the axis: for an `along` of 1 those are parts 2
  // and 0.
  Geometry capsule{.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
  // Half the straight part, without the caps: height 2 and radius 0.5 at scale 1 leave 0.5. A
  // capsule shorter than its two caps gets 0.
  capsule.halfSize[along] = std::max(0.0f, height * scale[along] / 2 - capsule.radius);
  return capsule;
}

void MeshCollider::SetMesh(std::vector<Vec3> newPoints, std::vector<int> newTriangles) {
  // Checked before anything is moved, so a throw leaves the old mesh in place.
  if (!AreTrianglesOf(newPoints, newTriangles)) throw std::invalid_argument(BAD_TRIANGLES);
  points = std::move(newPoints);
  triangles = std::move(newTriangles);
  Reshape();
}

Geometry MeshCollider::GeometryAt(Vec3 scale) const {
  Geometry mesh{.kind = Geometry::Kind::Mesh, .points = points, .triangles = triangles};
  // Scales the copy; the component's own points stay unscaled.
  for (Vec3& point : mesh.points) point *= scale;
  return mesh;
}

void MeshCollider::Validate(Validator& validator) const {
  validator.Require(AreTrianglesOf(points, triangles), BAD_TRIANGLES);
}

}  // namespace engine
