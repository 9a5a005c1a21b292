/*
 * Joins the meshes of several renderers into one and shows it on a result object. `Combine` feeds
 * the listed renderers through `CombineMeshes`, which places each mesh by its world matrix and
 * retires the sources, then gives the new mesh to the result's renderer and collider. Running it
 * again reuses the same result object.
 */
#include "foundation/meshes/MeshCombiner.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

const Operation COMBINE("Combine", &MeshCombiner::Combine);

}  // namespace

STEELHOLD_REGISTER(MeshCombiner)

std::shared_ptr<Mesh> MeshCombiner::CombineMeshes(const std::vector<Ref<MeshRenderer>>& meshFilters,
                                                  bool isNeedDestroy, std::vector<Ref<Material>>& materials) {
  materials.clear();
  std::vector<Mesh::Placed> pieces;
  for (const Ref<MeshRenderer>& source : meshFilters) {
    // A renderer without a mesh adds neither a piece nor materials, which keeps the two lists in
    // step, but its object is still retired below.
    if (const Mesh* mesh = source->GetMesh()) {
      pieces.push_back({mesh, source->Object().WorldMatrix()});
      for (int slot = 0; slot < mesh->SubmeshCount(); slot++)
        materials.emplace_back(source->GetMaterial(slot));
    }
    if (isNeedDestroy) {
      source->Object().Destroy();
    } else {
      source->Object().SetActive(false);
    }
  }
  return Mesh::Combine(pieces);
}

void MeshCombiner::Combine() {
  if (!resultMeshFilter)
    resultMeshFilter = SceneObject::Create("ResultMeshFilter", &Object()).AddComponent<MeshRenderer>();
  std::vector<Ref<Material>> materials;
  const std::shared_ptr<Mesh> mesh = CombineMeshes(meshFilters, false, materials);
  resultMeshFilter->SetMesh(mesh);
  resultMeshFilter->SetMaterials(materials);

  SceneObject& result = resultMeshFilter->Object();
  // Needed when the result was switched off, as happens if it is also listed as a source.
  result.SetActive(true);
  // The first source decides the layer, and `at` throws when the list is empty.
  result.SetLayer(meshFilters.at(0)->Object().Layer());
  auto* collider = result.GetComponent<MeshCollider>();
  if (!collider) collider = &result.AddComponent<MeshCollider>();
  collider->SetMesh(mesh->Positions(), {mesh->Data().indices.begin(), mesh->Data().indices.end()});
}

void MeshCombiner::Validate(Validator& validator) const {
  validator.Require(!meshFilters.empty(), "meshFilters lists nothing to combine");
}

}  // namespace game
