#pragma once

// Small helpers for the things that stand in a level.

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Material;
class PropertyId;
class Renderer;
}  // namespace engine

namespace game {

/// Recolours one renderer and no other. A colour is six hex digits; any other text changes nothing.
class MaterialColorChanger : public Component {
 public:
  void ChangeColor(std::string_view hexColor, Renderer& renderer) const;
  void ChangeEmission(std::string_view hexColor, Renderer& renderer) const;

 private:
  void Change(PropertyId property, std::string_view hexColor, Renderer& renderer) const;

  /// These, and their copies, keep their colours.
  std::vector<Ref<Material>> materialsToSave;

  STEELHOLD_FIELDS(MaterialColorChanger, Component, materialsToSave)
};

/// Keeps its object at another's position, without turning with it.
class ObjectFollower : public Component {
 protected:
  void EachFrame() override;

 private:
  Ref<SceneObject> targetTransform;
  Vec3 offset = ZERO;

  STEELHOLD_FIELDS(ObjectFollower, Component, targetTransform, offset)
};

}  // namespace game
