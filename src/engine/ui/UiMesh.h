#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The triangles of the interface, in drawing order. Convex polygons go in, are cut by masks as geometry, and
/// join the last batch of their texture and blending unless something drawn since covers them. So a mask
/// costs no draw call and no pixel, and neighbours from two textures cost two calls.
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

  /// Starts afresh. What covers what is judged where `projection` takes the corners to.
  void Clear(const Mat4& projection = Mat4(1));

  /// What follows shows only where every plane's distance is positive, or with `isInverted` everywhere else.
  /// It fades over `softness` of that distance.
  void PushMask(std::span<const Vec4> planes, float softness = 0, bool isInverted = false);
  int MaskCount() const { return static_cast<int>(masks.size()); }
  void KeepMasks(int count);

  void Add(std::span<const Corner> polygon, Color color, const gl::Texture* texture, bool isAdditive);
  /// The quads of a grid whose rows of corners lie one after another, `across` quads to a row: each is
  /// added as `Add` would add it, from its corner on the first row anticlockwise, and in the same order.
  /// Unmasked, neighbours share their corners.
  void AddGrid(std::span<const Corner> corners, int across, Color color, const gl::Texture* texture,
               bool isAdditive);

  const gl::Texture* LastTexture() const {
    return runCount == 0 ? nullptr : runs[runCount - 1].style.texture;
  }
  const WrittenVector<WorldVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return Packed().indices; }
  const std::vector<Batch>& Batches() const { return Packed().batches; }
  /// Where all the vertices fall under the projection, as `Footprint::Of` would find it.
  const Footprint& Covered() const { return covered; }

 private:
  /// Polygons of one style that will be drawn together, each with what it covers.
  struct Run {
    Batch style;
    Footprint footprint;
    WrittenVector<std::uint32_t> indices;
    std::vector<Footprint> pieces;
  };
  struct Packing {
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    bool isCurrent = false;
  };

  struct MaskShape {
    std::size_t firstPlane, planeCount;
    float softness;
    bool isInverted;
  };

  void AddMasked(std::span<const Corner> polygon, std::size_t maskIndex);
  void AddAcrossEdge(std::span<const Corner> polygon, std::size_t maskIndex, const Vec4& edge);
  void Append(std::span<const Corner> polygon);
  /// A quad of vertices that are in already, by their indices.
  void AppendQuad(const std::array<std::uint32_t, 4>& quad);
  /// Adds the corners as vertices and returns the first one's index.
  std::uint32_t AppendCorners(std::span<const Corner> corners);
  /// Counts in what a polygon just added to the run covers.
  void Note(Run& run, const Footprint& footprint);
  std::span<const Vec4> PlanesOf(const MaskShape& mask) const;
  Run& RunFor(const Footprint& footprint);
  const Packing& Packed() const;

  WrittenVector<WorldVertex> vertices;
  /// The first `runCount` are in use; the rest keep their memory for the next frame.
  std::vector<Run> runs;
  std::size_t runCount = 0;
  Footprint covered;
  mutable Packing packing;
  Mat4 projection{1};
  std::vector<MaskShape> masks;
  std::vector<Vec4> maskPlanes;
  Batch style{};
  Color tint;
};

}  // namespace engine
