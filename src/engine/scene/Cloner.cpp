/*
 * Copies object trees in two passes. Copy builds the new objects and components and notes each
 * source with its counterpart in a map, while copied references still lead to the source. Finish
 * then redirects every reference whose target is in that map, which has to wait for the last tree
 * because a reference may lead to something copied later. CopyTree does both for a single tree and
 * activates the result last.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/World.h"

namespace engine {

SceneObject& Cloner::Copy(const SceneObject& source, SceneObject* parent) {
  SceneObject& copy = World::Current().NewObject(source.name, parent, false);
  copy.localPosition = source.localPosition;
  copy.localRotation = source.localRotation;
  copy.localScale = source.localScale;
  // Written straight to the field, so that no activity hook runs on a half-built copy.
  copy.isActiveSelf = source.isActiveSelf;
  copy.layer = source.layer;
  copies[&source] = &copy;
  for (const auto& component : source.components) CopyComponent(*component, copy);
  for (const SceneObject* child : source.children) {
    // A copy may be put inside its own source.
    if (!IsCopy(*child)) Copy(*child, &copy);
  }
  return copy;
}

// Identities grow with each new object, and `began` is made with the Cloner. When A is copied
// under A, the new object is already among A's children, and without this test Copy would go on
// copying its own output forever.
bool Cloner::IsCopy(const SceneObject& object) const { return object.Identity() > began.Identity(); }

void Cloner::CopyComponent(const Component& source, SceneObject& object) {
  Component& copy = World::Attach(object, *source.classInfo);
  copy.isEnabled = source.isEnabled;
  for (const FieldInfo& field : source.classInfo->Type().fields) {
    field.type().assign(field.In(static_cast<Reflected*>(&copy)),
                        field.In(static_cast<const Reflected*>(&source)));
  }
  copies[&source] = &copy;
  components.emplace_back(&source, &copy);
}

void Cloner::Finish() {
  // Two loops, so that WhenCopied can follow references to other copied components and find them
  // remapped as well.
  for (const auto& [source, copy] : components) Remap(copy->classInfo->Type(), static_cast<Reflected*>(copy));
  for (const auto& [source, copy] : components) copy->WhenCopied(*source);
}

// Descends by kind until it reaches references: for a list of records that each hold one, it goes
// from list to element to field.
void Cloner::Remap(const TypeInfo& type, void* value) const {
  using Kind = TypeInfo::Kind;
  if (type.kind == Kind::Reference) {
    if (type.assetSource) return;
    // A null reference or one to something outside the copied trees is not in the map and stays as
    // it is.
    if (const auto copy = copies.find(type.target(value).Get()); copy != copies.end())
      type.pointAt(value, copy->second);
  } else if (type.kind == Kind::Record) {
    for (const FieldInfo& field : type.fields) Remap(field.type(), field.In(value));
  } else if (type.elementType) {
    const std::size_t size = type.size(value);
    if (type.kind == Kind::Optional) type.resize(value, size);  // Stops sharing a record with the source.
    for (std::size_t i = 0; i < size; i++) {
      if (type.keyType) Remap(type.keyType(), type.keyAt(value, i));
      Remap(type.elementType(), type.elementAt(value, i));
    }
  }
}

Tracked& SceneObject::CopyTree(const SceneObject& source, const Tracked& part, const Placement& placement) {
  Cloner cloner;
  SceneObject& copy = cloner.Copy(source, placement.parent);
  copy.name += "(Clone)";
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  cloner.Finish();
  // Created and enabled hooks may run from here on, so the name, pose and references must be final
  // by now.
  World::Current().RefreshActivity(copy);
  return cloner.CopyOf(part);
}

}  // namespace engine
