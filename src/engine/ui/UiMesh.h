#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The triangles of the interface, in drawing order. Convex polygons go in, are cut by masks as geometry, and
/// join the last batch unless their texture or blending differs. So a mask costs no draw call and no pixel.
class UiMesh {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    float alpha = 1;
  };

  struct Batch {
    /// Null is plain colour.
    const gl::Texture* texture;
    bool isAdditive;
    int firstIndex = 0, indexCount = 0;
  };

  void Clear();

  /// What follows shows only where every plane's distance is positive, or with `isInverted` everywhere else.
  /// It fades over `softness` of that distance.
  void PushMask(std::span<const Vec4> planes, float softness = 0, bool isInverted = false);
  int MaskCount() const { return static_cast<int>(masks.size()); }
  void KeepMasks(int count);

  void Add(std::span<const Corner> polygon, Color color, const gl::Texture* texture, bool isAdditive);

  const gl::Texture* LastTexture() const { return batches.empty() ? nullptr : batches.back().texture; }
  const std::vector<WorldVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  struct MaskShape {
    std::size_t firstPlane, planeCount;
    float softness;
    bool isInverted;
  };

  void AddMasked(std::span<const Corner> polygon, std::size_t maskIndex);
  void AddAcrossEdge(std::span<const Corner> polygon, std::size_t maskIndex, const Vec4& edge);
  void Append(std::span<const Corner> polygon);
  std::span<const Vec4> PlanesOf(const MaskShape& mask) const;

  std::vector<WorldVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<MaskShape> masks;
  std::vector<Vec4> maskPlanes;
  Batch style{};
  Color tint;
};

}  // namespace engine
