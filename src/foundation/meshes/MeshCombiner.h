#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Merges many meshes into one object with one collider. The vertices are in world coordinates, so the result
/// lines up with its sources only while it has no offset, rotation or scale.
class MeshCombiner : public Component {
 public:
  /// Each submesh stays a submesh, and `materials` lines up with them. The sources' objects are destroyed, or
  /// else switched off.
  static std::shared_ptr<Mesh> CombineMeshes(const std::vector<Ref<MeshRenderer>>& meshFilters,
                                             bool isNeedDestroy, std::vector<Ref<Material>>& materials);

  /// Merges the listed meshes into the result's renderer and collider, which it makes if need be.
  void Combine();

 protected:
  void Validate(Validator& validator) const override;

 private:
  std::vector<Ref<MeshRenderer>> meshFilters;
  Ref<MeshRenderer> resultMeshFilter;

  STEELHOLD_FIELDS(MeshCombiner, Component, meshFilters, resultMeshFilter)
};

}  // namespace game
