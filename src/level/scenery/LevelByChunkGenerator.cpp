/*
 * Lays a row of ground chunks by copying templates, each placed with regard to the chunk before
 * it, and can join their grounds into one object. Generate clears the last row, lays the new one,
 * takes its borders and merges it on request. Templates and laid chunks share their indices, so
 * that a single chunk can later be laid again from its own template.
 */
#include "level/scenery/LevelByChunkGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/Extensions.h"
#include "foundation/meshes/MeshCombiner.h"

namespace game {

STEELHOLD_REGISTER(BaseChunk)
STEELHOLD_REGISTER(LevelByChunkGenerator)

void BaseChunk::WhenLoaded() {
  if (!groundMeshFilter) groundMeshFilter = GetComponentInChildren<MeshRenderer>();
  if (!isAutoBorders || !groundMeshFilter) return;
  // The corners are kept as offsets, so that they follow a chunk wherever it is laid. Ground from
  // x 10 to x 30 under a chunk at x 20 gives -10 and 10.
  const Bounds ground = groundMeshFilter->WorldBounds();
  leftDownPosition = ground.min - Object().Position();
  rightUpPosition = ground.max - Object().Position();
}

void BaseChunk::Validate(Validator& validator) const {
  validator.Require(groundMeshFilter, "a chunk needs a ground");
}

void LevelByChunkGenerator::Validate(Validator& validator) const {
  validator.Require(chunksTransform, "a generator needs a chunksTransform");
}

void LevelByChunkGenerator::Generate(const std::vector<Ref<BaseChunk>>& templates,
                                     const NextPosition& nextPosition, bool isNeedMergeGround) {
  ResetGenerator();
  sources = templates;
  if (sources.empty()) return;
  for (int i = 0; i < std::ssize(sources); i++) {
    chunks.emplace_back(
        Lay(i, i == 0 ? chunksTransform->Position() : nextPosition(*chunks.back(), *sources[i])));
  }
  borders = {chunks.front()->LeftDownPosition(), chunks.back()->RightUpPosition()};
  if (isNeedMergeGround) MergeGround();
}

BaseChunk& LevelByChunkGenerator::Lay(int index, Vec3 position) const {
  return Instantiate(*sources.at(index), {.position = position, .parent = chunksTransform.Get()});
}

void LevelByChunkGenerator::MergeGround() {
  std::vector<Ref<MeshRenderer>> grounds;
  for (const auto& chunk : chunks) grounds.emplace_back(chunk->GroundMeshFilter());
  std::vector<Ref<Material>> materials;
  const std::shared_ptr<Mesh> mesh = MeshCombiner::CombineMeshes(grounds, false, materials);

  resultGround = SceneObject::Create("ResultGround");
  resultGround->SetParent(chunksTransform.Get());
  resultGround->SetLayer(grounds.front()->Object().Layer());
  auto& renderer = resultGround->AddComponent<MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetMaterials(materials);
  if (!isNeedAddMeshCollider) return;
  const auto& indices = mesh->Data().indices;
  resultGround->AddComponent<MeshCollider>().SetMesh(mesh->Positions(), {indices.begin(), indices.end()});
}

void LevelByChunkGenerator::ResetChunk(int index) {
  // Held by reference, since the slot is overwritten before the old chunk is destroyed.
  SceneObject& old = chunks.at(index)->Object();
  chunks[index] = Lay(index, old.Position());
  // The merged ground already covers this stretch, so the fresh copy's own ground is switched off.
  if (resultGround) chunks[index]->GroundMeshFilter().Object().SetActive(false);
  old.Destroy();
}

void LevelByChunkGenerator::ResetGenerator() {
  // With this off, the old chunks stay in the scene and are only forgotten here, while the merged
  // ground goes either way.
  if (isNeedDestroyAfterReset) Extensions::DestroyAllFromScene(chunks);
  chunks.clear();
  Extensions::DestroyGameObject(std::exchange(resultGround, {}));
  borders = {};
}

}  // namespace game
