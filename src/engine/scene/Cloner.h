#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

/// Makes one copy of one or more object trees. References among them come to point into the copy, and all
/// others stay. It activates nothing, so no hook of the game has run when it is done.
class Cloner {
 public:
  SceneObject& Copy(const SceneObject& source, SceneObject* parent);
  /// Remaps the references and tells the components. Call it once, after the last `Copy`.
  void Finish();
  Tracked& CopyOf(const Tracked& part) const { return *copies.at(&part); }

 private:
  bool IsCopy(const SceneObject& object) const;
  void CopyComponent(const Component& source, SceneObject& object);
  void Remap(const TypeInfo& type, void* value) const;

  /// Everything younger than this is part of the copy.
  Tracked began;
  std::unordered_map<const Tracked*, Tracked*> copies;
  std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace engine
