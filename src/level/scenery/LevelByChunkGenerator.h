#pragma once

#include "engine/render/Bounds.h"
#include "foundation/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

STEELHOLD_ENUM(ChunkType, Game, Bonus);

/// One stretch of ground that a `LevelByChunkGenerator` can lay.
class BaseChunk : public Component {
 public:
  game::ChunkType ChunkType() const { return chunkType; }
  MeshRenderer& GroundMeshFilter() const { return *groundMeshFilter; }
  // Its corners, in the world.
  Vec3 LeftDownPosition() const { return Object().Position() + leftDownPosition; }
  Vec3 RightUpPosition() const { return Object().Position() + rightUpPosition; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<MeshRenderer> groundMeshFilter;
  /// Offsets from its object, taken from the ground's mesh while `isAutoBorders` is on.
  Vec3 leftDownPosition = ZERO;
  Vec3 rightUpPosition = ZERO;
  bool isAutoBorders = true;
  game::ChunkType chunkType = game::ChunkType::Game;

  STEELHOLD_FIELDS(BaseChunk, Component, groundMeshFilter, leftDownPosition, rightUpPosition, isAutoBorders,
                   chunkType)
};

/// Lays chunks in a row, and can merge their grounds into one object.
class LevelByChunkGenerator : public Component {
 public:
  /// Where a chunk's template goes after the chunk that was laid before it.
  using NextPosition = std::function<Vec3(const BaseChunk& previous, const BaseChunk& next)>;

  /// In place of the last row. The first chunk goes to the origin of `chunksTransform`.
  void Generate(const std::vector<Ref<BaseChunk>>& templates, const NextPosition& nextPosition,
                bool isNeedMergeGround);
  /// Replaces that chunk by a fresh copy.
  void ResetChunk(int index);
  void ResetGenerator();

  const std::vector<Ref<BaseChunk>>& Chunks() const { return chunks; }
  /// From the first chunk's outer corner to the last one's.
  const Bounds& Borders() const { return borders; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  BaseChunk& Lay(int index, Vec3 position) const;
  void MergeGround();

  Ref<SceneObject> chunksTransform;
  bool isNeedAddMeshCollider = false;
  bool isNeedDestroyAfterReset = true;

  std::vector<Ref<BaseChunk>> sources, chunks;
  Ref<SceneObject> resultGround;
  Bounds borders;

  STEELHOLD_FIELDS(LevelByChunkGenerator, Component, chunksTransform, isNeedAddMeshCollider,
                   isNeedDestroyAfterReset)
};

}  // namespace game
